#include "platform/render/OffscreenSurface.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>

#include "platform/render/SoftwareGl.h"

namespace plat {
namespace {

void* eglLookup(const char* name) {
  return reinterpret_cast<void*>(eglGetProcAddress(name));
}

bool hasExtension(const char* list, const char* name) {
  if (!list) return false;
  const size_t n = std::strlen(name);
  for (const char* p = list; (p = std::strstr(p, name)); p += n)
    if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
  return false;
}

}  // namespace

std::unique_ptr<OffscreenSurface> OffscreenSurface::create(const OffscreenOptions& options,
                                                           SurfaceError& error) {
  error = {};
  if (options.width <= 0 || options.height <= 0 || options.width > 16384 ||
      options.height > 16384) {
    error = {SurfaceError::Kind::Other, "offscreen size must be between 1 and 16384 pixels"};
    return nullptr;
  }
  std::unique_ptr<OffscreenSurface> s(new OffscreenSurface());
  s->width_ = options.width;
  s->height_ = options.height;
  if (!s->initContext(error)) return nullptr;
  if (!s->initFramebuffers(options.samples, error)) return nullptr;
  return s;
}

bool OffscreenSurface::initContext(SurfaceError& error) {
  EGLDisplay display = EGL_NO_DISPLAY;
  const char* clientExt = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
      eglGetProcAddress("eglGetPlatformDisplayEXT"));
  // Surfaceless needs no X server or GPU device; it is what CI machines have.
  if (getPlatformDisplay && hasExtension(clientExt, "EGL_MESA_platform_surfaceless"))
    display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  EGLint major = 0, minor = 0;
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
    display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
      error = {SurfaceError::Kind::NoGl, "no EGL display for offscreen drawing"};
      return false;
    }
  }
  display_ = display;

  const char* displayExt = eglQueryString(display, EGL_EXTENSIONS);
  const bool surfaceless = hasExtension(displayExt, "EGL_KHR_surfaceless_context");
  struct Attempt {
    EGLenum api;
    EGLint renderable;
    bool gles;
  };
  const Attempt attempts[] = {{EGL_OPENGL_ES_API, EGL_OPENGL_ES3_BIT, true},
                              {EGL_OPENGL_API, EGL_OPENGL_BIT, false}};
  for (const Attempt& a : attempts) {
    if (!eglBindAPI(a.api)) continue;
    const EGLint configAttribs[] = {EGL_RENDERABLE_TYPE,
                                    a.renderable,
                                    EGL_SURFACE_TYPE,
                                    EGL_PBUFFER_BIT,
                                    EGL_RED_SIZE,
                                    8,
                                    EGL_GREEN_SIZE,
                                    8,
                                    EGL_BLUE_SIZE,
                                    8,
                                    EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(display, configAttribs, &config, 1, &count) || count < 1) continue;
    EGLint ctxAttribs[7] = {
        EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE, EGL_NONE, EGL_NONE, EGL_NONE, EGL_NONE};
    if (!a.gles) {
      ctxAttribs[2] = EGL_CONTEXT_MINOR_VERSION;
      ctxAttribs[3] = 3;
      ctxAttribs[4] = EGL_CONTEXT_OPENGL_PROFILE_MASK;
      ctxAttribs[5] = EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT;
    }
    EGLContext ctx = eglCreateContext(display, config, EGL_NO_CONTEXT, ctxAttribs);
    if (ctx == EGL_NO_CONTEXT) continue;
    EGLSurface pbuffer = EGL_NO_SURFACE;
    if (!surfaceless) {
      const EGLint pbAttribs[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
      pbuffer = eglCreatePbufferSurface(display, config, pbAttribs);
    }
    if (!eglMakeCurrent(display, pbuffer, pbuffer, ctx)) {
      if (pbuffer != EGL_NO_SURFACE) eglDestroySurface(display, pbuffer);
      eglDestroyContext(display, ctx);
      continue;
    }
    context_ = ctx;
    pbuffer_ = pbuffer;
    gles_ = a.gles;
    break;
  }
  if (!context_) {
    error = {SurfaceError::Kind::NoGl, "no OpenGL ES 3.0 or GL 3.3 context for offscreen drawing"};
    return false;
  }
  if (const char* missing = gl_.load(eglLookup)) {
    error = {SurfaceError::Kind::NoGl, std::string("the GL driver lacks ") + missing};
    return false;
  }
  auto str = [this](GLenum e) {
    const GLubyte* s = gl_.GetString(e);
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
  };
  description_ = str(GL_RENDERER) + " / " + str(GL_VERSION);
  return true;
}

bool OffscreenSurface::initFramebuffers(int samples, SurfaceError& error) {
  const auto& g = gl_;
  GLint maxSamples = 0;
  g.GetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  if (samples > maxSamples) samples = maxSamples;
  if (samples < 0 || isSoftwareRenderer(description_)) samples = 0;
  samples_ = samples;

  g.GenRenderbuffers(3, renderbuffers_);
  auto storage = [&](GLuint rb, GLenum format, int n) {
    g.BindRenderbuffer(GL_RENDERBUFFER, rb);
    if (n > 0)
      g.RenderbufferStorageMultisample(GL_RENDERBUFFER, n, format, width_, height_);
    else
      g.RenderbufferStorage(GL_RENDERBUFFER, format, width_, height_);
  };
  GLuint fbos[2] = {0, 0};
  g.GenFramebuffers(samples > 0 ? 2 : 1, fbos);
  drawFbo_ = fbos[0];
  storage(renderbuffers_[0], GL_RGBA8, samples);
  storage(renderbuffers_[1], GL_DEPTH24_STENCIL8, samples);
  g.BindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
  g.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                            renderbuffers_[0]);
  g.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                            renderbuffers_[1]);
  bool ok = g.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (samples > 0) {
    resolveFbo_ = fbos[1];
    storage(renderbuffers_[2], GL_RGBA8, 0);
    g.BindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
    g.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              renderbuffers_[2]);
    ok = ok && g.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  } else {
    resolveFbo_ = drawFbo_;
  }
  g.BindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
  if (!ok) {
    error = {SurfaceError::Kind::NoGl, "the offscreen framebuffer could not be made"};
    return false;
  }
  return true;
}

OffscreenSurface::~OffscreenSurface() {
  if (!display_) return;
  if (context_) {
    makeCurrent();
    GLuint fbos[2] = {drawFbo_, resolveFbo_ != drawFbo_ ? resolveFbo_ : 0};
    if (gl_.DeleteFramebuffers) gl_.DeleteFramebuffers(2, fbos);
    if (gl_.DeleteRenderbuffers) gl_.DeleteRenderbuffers(3, renderbuffers_);
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
  }
  if (pbuffer_) eglDestroySurface(display_, pbuffer_);
  // The display stays initialised: other surfaces of the process may still use it.
}

void OffscreenSurface::makeCurrent() {
  eglMakeCurrent(display_, pbuffer_, pbuffer_, context_);
}

void OffscreenSurface::present() {
  const auto& g = gl_;
  if (resolveFbo_ != drawFbo_) {
    g.BindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
    g.BindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
    g.BlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    g.BindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
  }
  g.Flush();
}

Image OffscreenSurface::readPixels() {
  makeCurrent();
  const auto& g = gl_;
  Image img(width_, height_);
  g.BindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
  g.PixelStorei(GL_PACK_ALIGNMENT, 1);
  g.ReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
  g.BindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
  // GL rows run bottom-up; pictures run top-down.
  img.flipVertically();
  return img;
}

}  // namespace plat
