#pragma once

namespace bakery {

// A floor's display as the world meets it: the first full stack points the player at it.
class IDisplayHint {
 public:
  virtual ~IDisplayHint() = default;
  // Shows the hint marker over the display.
  virtual void showSignal() = 0;
};

}  // namespace bakery
