#pragma once

#include "game/ui/DebugTool.h"

namespace bakery {
struct WorldVariables;
}

namespace content {

struct ProgressionRun;
struct UnitKit;

// What the debug page's buttons reach in the main level, looked up when pressed: the world of
// the scene (floors, the Big Orders' timers), the oven of the player's floor, the player level
// and the Big Orders. The jumps whose systems are not built yet stay unset: their buttons are
// greyed.
struct DebugActions {
  static bakery::DebugTool::Actions make(bakery::WorldVariables& vars, UnitKit& units,
                                         ProgressionRun& progression);
};

}  // namespace content
