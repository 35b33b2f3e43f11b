#pragma once

#include "game/status/IHaptics.h"

namespace plat {
class Haptics;
}

namespace bakery {

// The game's light impact on the device's rumble. The device must outlive it; a device with
// nothing to rumble makes every pulse a no-op.
class DeviceHaptics final : public IHaptics {
 public:
  explicit DeviceHaptics(plat::Haptics& device) : device_(device) {}
  void lightImpact() override;

 private:
  plat::Haptics& device_;
};

}  // namespace bakery
