#pragma once

#include "platform/render/CameraRig.h"

namespace bakery {
struct WorldAssets;
}

namespace plat {
class Scene;
}

namespace content {

class GameRun;
struct WorldKit;

// Puts the moving characters into a level that has a world: the baker as the world's player
// template (with the default hat and work tool), the ways on every floor, the camera rig that
// follows the baker, and the joystick on the HUD. Call it while building the level, before the
// world is made; the returned rig replaces any other.
struct UnitsSetup {
  static plat::CameraRig addTo(plat::Scene& scene, bakery::WorldAssets& assets, WorldKit& kit,
                               GameRun& run);
};

}  // namespace content
