#pragma once

namespace bakery {

// A floor component that wakes when the player enters its floor and rests when it is left.
class IActivate {
 public:
  virtual ~IActivate() = default;
  virtual void becameActive() = 0;
  virtual void becameInactive() = 0;
};

}  // namespace bakery
