#pragma once

namespace bakery {

// A floor component that keeps per-floor state: built with its floor, saved into the floor's
// record, and reloaded when the floor object becomes another floor.
class IRecycle {
 public:
  virtual ~IRecycle() = default;
  virtual void initialize() = 0;
  virtual void saveStatus() = 0;
  virtual void recycle() = 0;
};

}  // namespace bakery
