#pragma once

#include "platform/render/CameraRig.h"

namespace bakery {
class Database;
class GameSounds;
class GameStatusReportSO;
class GameStatusSO;
class PlayerOptionsSO;
struct WorldAssets;
}  // namespace bakery

namespace plat {
class Scene;
}

namespace content {

struct WorldKit;

// Puts the moving characters into a level that has a world: the baker as the world's player
// template (with the default hat and work tool), the ways on every floor, the camera rig that
// follows the baker, and the joystick on the HUD. Call it while building the level, before the
// world is made; the returned rig replaces any other.
struct UnitsSetup {
  // What of the run the baker is wired to.
  struct Links {
    bakery::GameStatusSO* gameStatus = nullptr;
    bakery::Database* database = nullptr;
    bakery::GameSounds* sounds = nullptr;          // once there is an audio system
    bakery::GameStatusReportSO* report = nullptr;  // the awards
    bakery::PlayerOptionsSO* options = nullptr;    // where the joystick sits; floating without
  };
  static plat::CameraRig addTo(plat::Scene& scene, bakery::WorldAssets& assets, WorldKit& kit,
                               const Links& links);
};

}  // namespace content
