#include "platform/render/WindowSurface.h"

#include <SDL.h>

#include <cstring>

#include "platform/render/Gl.h"
#include "platform/render/SoftwareGl.h"

namespace plat {
namespace {

void* sdlLookup(const char* name) {
  return SDL_GL_GetProcAddress(name);
}

bool noDisplay() {
  // SDL's own wording varies by driver; judge by what the session offers.
  const char* driver = SDL_getenv("SDL_VIDEODRIVER");
  if (driver && *driver) return false;
  const char* x = SDL_getenv("DISPLAY");
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  return !(x && *x) && !(wayland && *wayland);
}

// The context just made current is drawn by the CPU.
bool softwareContext() {
  auto getString = reinterpret_cast<PFNGLGETSTRINGPROC>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* r = getString ? getString(GL_RENDERER) : nullptr;
  return r && isSoftwareRenderer(reinterpret_cast<const char*>(r));
}

}  // namespace

std::unique_ptr<WindowSurface> WindowSurface::create(const WindowOptions& o, SurfaceError& error) {
  error = {};
  if (o.width <= 0 || o.height <= 0) {
    error = {SurfaceError::Kind::Other, "the window size must be positive"};
    return nullptr;
  }
  // Without a desktop session SDL may still find a console or dummy driver and "open" a
  // window nobody sees; only an explicit SDL_VIDEODRIVER asks for that.
  if (noDisplay()) {
    error = {SurfaceError::Kind::NoDisplay, "no display to open a window on (no X or Wayland)"};
    return nullptr;
  }
  std::unique_ptr<WindowSurface> w(new WindowSurface());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (noDisplay())
      error = {SurfaceError::Kind::NoDisplay, "no display to open a window on (no X or Wayland)"};
    else
      error = {SurfaceError::Kind::NoDisplay, "the video system could not start"};
    return nullptr;
  }
  w->videoInitialised_ = true;

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;

  struct Attempt {
    int profile, major, minor, samples;
    bool gles;
  };
  const Attempt attempts[] = {
      {SDL_GL_CONTEXT_PROFILE_ES, 3, 0, o.samples, true},
      {SDL_GL_CONTEXT_PROFILE_ES, 3, 0, 0, true},
      {SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, o.samples, false},
      {SDL_GL_CONTEXT_PROFILE_CORE, 3, 3, 0, false},
  };
  for (const Attempt& a : attempts) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, a.profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, a.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, a.minor);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, a.samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, a.samples > 0 ? a.samples : 0);
    SDL_Window* win = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!win) continue;
    SDL_GLContext ctx = SDL_GL_CreateContext(win);
    if (!ctx) {
      SDL_DestroyWindow(win);
      continue;
    }
    if (a.samples > 0 && softwareContext()) {
      // Multisampling on a CPU rasteriser costs more than the whole frame: the next attempt
      // asks for none.
      SDL_GL_DeleteContext(ctx);
      SDL_DestroyWindow(win);
      continue;
    }
    w->window_ = win;
    w->context_ = ctx;
    w->gles_ = a.gles;
    break;
  }
  if (!w->window_) {
    if (SDL_GetNumVideoDisplays() < 1 || noDisplay())
      error = {SurfaceError::Kind::NoDisplay, "no display to open a window on (no X or Wayland)"};
    else
      error = {SurfaceError::Kind::NoGl, "no OpenGL ES 3.0 or GL 3.3 context for the window"};
    return nullptr;
  }
  SDL_GL_MakeCurrent(w->window_, w->context_);
  SDL_GL_SetSwapInterval(o.vsync ? 1 : 0);
  if (const char* missing = w->gl_.load(sdlLookup)) {
    error = {SurfaceError::Kind::NoGl, std::string("the GL driver lacks ") + missing};
    return nullptr;
  }
  auto str = [&w](GLenum e) {
    const GLubyte* s = w->gl_.GetString(e);
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
  };
  w->description_ = str(GL_RENDERER) + " / " + str(GL_VERSION);
  w->refreshSize();
  return w;
}

WindowSurface::~WindowSurface() {
  if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  if (window_) SDL_DestroyWindow(window_);
  if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowSurface::makeCurrent() {
  SDL_GL_MakeCurrent(window_, context_);
}

void WindowSurface::refreshSize() {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  if (w > 0 && h > 0) {
    width_ = w;
    height_ = h;
  }
}

void WindowSurface::present() {
  SDL_GL_SwapWindow(window_);
  refreshSize();
}

void WindowSurface::setFullscreen(bool on) {
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  refreshSize();
}

Image WindowSurface::readPixels() {
  makeCurrent();
  Image img(width_, height_);
  gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
  gl_.PixelStorei(GL_PACK_ALIGNMENT, 1);
  gl_.ReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
  img.flipVertically();
  return img;
}

}  // namespace plat
