#pragma once

#include <functional>

#include "content/services/SafeAreaPanel.h"
#include "game/ui/DebugTool.h"

namespace plat {
class Canvas;
class Scene;
struct CameraRig;
}  // namespace plat

namespace bakery {
class GameStatusSO;
}

namespace content {

struct HudAssets;
struct ProgressionRun;
struct WorldKit;

// The HUD of the main level: the coin and gem counters on the game status, the floor's progress
// bar, the line that says when progress is not being saved, the window blocker and the popup
// manager, and (for developers) the debug page with its currencies, "pay tags" and "walk the ring".
// Built before the world, so the windows a floor opens at its set-up find the manager.
struct MainHud {
  struct Options {
    bool debugPage = false;                   // the debug page and the small button that opens it
    bakery::DebugTool::Actions debugActions;  // what the debug page's jumps do in the level
    ProgressionRun* progression = nullptr;    // the level widget and the Big Orders, when set
    SafeAreaPanel::Options safeArea;          // the notched phone a development run may simulate
  };

  // False (the reason in the scene's log) without the scene's UiSystem or Movers.
  static bool build(plat::Scene& scene, HudAssets& hud, WorldKit& kit, bakery::GameStatusSO& status,
                    const plat::CameraRig& rig, Options options);
  // The HUD's canvas in `scene`, once built.
  static plat::Canvas* canvas(plat::Scene& scene);
};

}  // namespace content
