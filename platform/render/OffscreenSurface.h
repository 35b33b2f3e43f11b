#pragma once

#include <memory>
#include <string>

#include "platform/render/RenderSurface.h"
#include "platform/render/SurfaceError.h"

namespace plat {

struct OffscreenOptions {
  int width = 540;
  int height = 1200;
  // Multisampling for smoother edges where a GPU offers it (software GL draws single-sampled);
  // 0 draws straight into the readable buffer (exact pixels for tests).
  int samples = 0;
};

// Headless drawing with no X server: an EGL context on Mesa (surfaceless) rendering into a
// framebuffer object that readPixels() reads back.
class OffscreenSurface : public RenderSurface {
 public:
  // Null with `error` filled when no GL can be had.
  static std::unique_ptr<OffscreenSurface> create(const OffscreenOptions& options,
                                                  SurfaceError& error);
  ~OffscreenSurface() override;

  int width() const override { return width_; }
  int height() const override { return height_; }
  const gl::Functions& gl() const override { return gl_; }
  bool gles() const override { return gles_; }
  unsigned framebuffer() const override { return drawFbo_; }
  void makeCurrent() override;
  void present() override;
  Image readPixels() override;
  std::string description() const override { return description_; }
  // The multisampling actually in use.
  int samples() const { return samples_; }

 private:
  OffscreenSurface() = default;
  bool initContext(SurfaceError& error);
  bool initFramebuffers(int samples, SurfaceError& error);

  int width_ = 0;
  int height_ = 0;
  void* display_ = nullptr;
  void* context_ = nullptr;
  void* pbuffer_ = nullptr;
  bool gles_ = true;
  gl::Functions gl_;
  unsigned drawFbo_ = 0;
  unsigned resolveFbo_ = 0;
  unsigned renderbuffers_[3] = {0, 0, 0};
  int samples_ = 0;
  std::string description_;
};

}  // namespace plat
