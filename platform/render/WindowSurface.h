#pragma once

#include <memory>
#include <string>

#include "platform/render/RenderSurface.h"
#include "platform/render/SurfaceError.h"

struct SDL_Window;

namespace plat {

struct WindowOptions {
  std::string title = "Bakery";
  int width = 540;  // portrait, half the 1080 x 2400 design size
  int height = 1200;
  bool fullscreen = false;
  bool vsync = false;  // the app's frame limiter keeps the pace
  int samples = 4;     // multisampling when the driver offers it
};

// A resizable SDL window with its GL context. It polls no events: the app pumps SDL's queue and
// the window reads its drawable size (pixels, the screen size) on every present.
class WindowSurface : public RenderSurface {
 public:
  // Null with `error` filled when there is no display or no GL; never throws or exits.
  static std::unique_ptr<WindowSurface> create(const WindowOptions& options, SurfaceError& error);
  ~WindowSurface() override;

  int width() const override { return width_; }
  int height() const override { return height_; }
  const gl::Functions& gl() const override { return gl_; }
  bool gles() const override { return gles_; }
  unsigned framebuffer() const override { return 0; }
  void makeCurrent() override;
  void present() override;
  Image readPixels() override;
  std::string description() const override { return description_; }

  SDL_Window* sdlWindow() const { return window_; }
  void setFullscreen(bool on);
  // Reads the drawable size again (after a resize event).
  void refreshSize();

 private:
  WindowSurface() = default;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool videoInitialised_ = false;
  bool gles_ = true;
  int width_ = 0;
  int height_ = 0;
  gl::Functions gl_;
  std::string description_;
};

}  // namespace plat
