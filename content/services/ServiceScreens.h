#pragma once

#include "content/services/SafeAreaPanel.h"

namespace plat {
class LocalServicePackage;
class Transform;
}  // namespace plat

namespace content {

class HudKit;

// The local service package's stand-ins on the HUD: a plain banner bar at the bottom of the safe
// area, and, over everything and taking every touch, the placeholder advert with its countdown;
// the privacy and rating panels only close. Plainly stand-ins: a phone's backend draws its own.
struct ServiceScreens {
  static constexpr const char* kAdvertName = "AdvertStandIn";
  static constexpr const char* kBannerName = "BannerStandIn";
  static void build(HudKit& kit, plat::Transform& canvasRoot, const SafeAreaPanel::Parts& hud,
                    plat::LocalServicePackage& package);
};

}  // namespace content
