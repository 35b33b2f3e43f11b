#pragma once

namespace bakery {

// One light-impact vibration. The device's haptics plugs in here; without one, nothing happens.
class IHaptics {
 public:
  virtual ~IHaptics() = default;
  virtual void lightImpact() = 0;
};

class NoHaptics final : public IHaptics {
 public:
  void lightImpact() override {}
};

}  // namespace bakery
