#pragma once

#include <functional>

#include "platform/scene/Object.h"

namespace bakery {

// The player's input as a shared asset: whoever owns the input installs the enabler, others
// switch input on and off through it (an elevator ride takes the stick away).
class GameInputSO : public plat::Object {
 public:
  std::function<void(bool)> enabler;

  virtual ~GameInputSO() = default;
  virtual void enable(bool enabled) {
    if (enabler) enabler(enabled);
  }
};

}  // namespace bakery
