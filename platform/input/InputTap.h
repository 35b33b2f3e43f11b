#pragma once

#include "platform/input/InputEvent.h"

namespace plat {

// Hears every input the game is given, in order, after the input took it (a recorder).
class InputTap {
 public:
  virtual ~InputTap() = default;
  virtual void onInput(const InputEvent& event) = 0;
};

}  // namespace plat
