#pragma once

#include "game/ui/DebugTool.h"

namespace bakery {
class GameStatusSO;
struct WorldVariables;
}

namespace content {

// What the debug page's buttons reach in the main level, looked up when pressed: the world of
// the scene (floors, the Big Orders' timers), the oven of the player's floor and the game
// status. The jumps whose systems are not built yet stay unset: their buttons are greyed.
struct DebugActions {
  static bakery::DebugTool::Actions make(bakery::WorldVariables& vars,
                                         bakery::GameStatusSO& status);
};

}  // namespace content
