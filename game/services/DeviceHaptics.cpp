#include "game/services/DeviceHaptics.h"

#include "platform/device/Haptics.h"

namespace bakery {

void DeviceHaptics::lightImpact() {
  device_.lightImpact();
}

}  // namespace bakery
