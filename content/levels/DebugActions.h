#pragma once

#include "game/ui/DebugTool.h"

namespace plat {
class Scene;
}

namespace bakery {
class GameStatusSO;
}

namespace content {

// What the debug page's buttons reach in the main level, looked up when pressed: the world of
// the scene (floors, the Big Orders' timers), the oven of the player's floor and the game
// status. The jumps whose systems are not built yet stay unset: their buttons are greyed.
struct DebugActions {
  static bakery::DebugTool::Actions make(plat::Scene& scene, bakery::GameStatusSO& status);
};

}  // namespace content
