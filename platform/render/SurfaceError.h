#pragma once

#include <string>

namespace plat {

// Why a window or an offscreen target could not be made, in one line fit for a person.
struct SurfaceError {
  enum class Kind {
    None,
    NoDisplay,  // no X or Wayland session to open a window on
    NoGl,       // no usable OpenGL ES 3.0 / GL 3.3 context
    Other,
  };
  Kind kind = Kind::None;
  std::string message;

  explicit operator bool() const { return kind != Kind::None; }
};

}  // namespace plat
