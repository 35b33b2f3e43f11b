#pragma once

#include "platform/scene/Object.h"

namespace bakery {

// How a HUD element answers a popup window.
enum class HUDBehavior {
  Normal = 0,         // hides while a window is open, comes back after
  RemainHidden = 1,   // hides with a window and stays away
  RemainVisible = 2,  // stays while a window is open
};

// Shared by the elements it steers, so other systems can change their policy at run time.
class HUDBehaviorSO : public plat::Object {
 public:
  HUDBehaviorSO() = default;
  explicit HUDBehaviorSO(HUDBehavior v) : value(v) {}
  HUDBehavior value = HUDBehavior::Normal;
};

}  // namespace bakery
