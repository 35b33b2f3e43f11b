#pragma once

#include <string>

#include "platform/render/Gl.h"
#include "platform/render/Image.h"

namespace plat {

// Where frames are drawn: a window or an offscreen picture. Owns its GL context; the renderer
// draws into framebuffer() and calls present() at the end of every frame.
class RenderSurface {
 public:
  virtual ~RenderSurface() = default;

  // The size in pixels: the screen size the game reads.
  virtual int width() const = 0;
  virtual int height() const = 0;
  virtual const gl::Functions& gl() const = 0;
  // True for OpenGL ES (shaders in "#version 300 es"), false for desktop core GL.
  virtual bool gles() const = 0;
  virtual unsigned framebuffer() const = 0;
  virtual void makeCurrent() = 0;
  // Shows the frame (swap) or finishes it (offscreen: resolves multisampling).
  virtual void present() = 0;
  // The last presented frame, rows from the top.
  virtual Image readPixels() = 0;
  // "GL renderer / version", for logs.
  virtual std::string description() const = 0;
};

}  // namespace plat
