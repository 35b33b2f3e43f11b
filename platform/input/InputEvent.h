#pragma once

#include "platform/input/PointerSample.h"

namespace plat {

// One input that reached the game, as the input saw it: a pointer sample (in pixels, after
// the window's scaling), a key, the app's focus or the screen's new size in pixels.
struct InputEvent {
  enum class Kind { kPointer, kKey, kFocus, kResize };
  Kind kind = Kind::kPointer;
  PointerSample pointer;  // kPointer
  int scancode = 0;       // kKey
  bool down = false;      // kKey
  bool repeat = false;    // kKey
  bool focused = false;   // kFocus
  int width = 0;          // kResize
  int height = 0;         // kResize
};

}  // namespace plat
