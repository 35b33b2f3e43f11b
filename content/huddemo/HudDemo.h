#pragma once

#include <memory>

#include "game/services/SFXManagerSO.h"
#include "game/signals/GameEvent.h"
#include "game/signals/ReadySignalSO.h"
#include "game/signals/Variable.h"
#include "game/ui/HUDBehaviorSO.h"

namespace plat {
class Canvas;
class Scene;
}  // namespace plat

namespace bakery {
class DebugTool;
class GameSounds;
class GameStatusSO;
class PopupManager;
class UI;
}  // namespace bakery

namespace content {

class HudKit;

// The HUD demo: coin and gem counters that follow the game status, a column of buttons that open
// demo windows (a list of 40 orders, a paged grid of 20 pets, a daily gift), and the debug page
// whose buttons give coins and gems. Holds the level's shared assets for the whole run.
//
// The scene must offer the run's Movers and the UiSystem; Tweens and the AudioSystem are used
// when offered (without them things appear at once and stay silent).
class HudDemo {
 public:
  static constexpr const char* kLevel = "HudDemo";

  struct Options {
    bool debugPage = true;  // the debug page and its button (debug builds, or --debug)
  };

  // `coinsUpdated` and `gemsUpdated` are the signals `status` raises.
  HudDemo(bakery::GameStatusSO& status, bakery::GameEventFloatSO& coinsUpdated,
          bakery::GameEventFloatSO& gemsUpdated, Options options);
  ~HudDemo();
  HudDemo(const HudDemo&) = delete;
  HudDemo& operator=(const HudDemo&) = delete;

  // Registers the level "HudDemo" with the scene; the demo must outlive the scene's use of it.
  void registerLevel(plat::Scene& scene);
  // Builds the level into `scene` now; false (with the reason written to the scene's log) when
  // a service it needs is missing.
  bool build(plat::Scene& scene);

  // The parts of the last build, for tests and the app.
  plat::Canvas* canvas() const { return canvas_; }
  bakery::PopupManager* popupManager() const { return popupManager_.value.get(); }
  bakery::DebugTool* debugTool() const;
  bakery::UI* ui() const { return ui_.value.get(); }
  // Opens one of the demo windows: 0 orders, 1 pets, 2 daily gift.
  void openWindow(int which);

  bakery::GameEventBoolSO& popupActive() { return popupActive_; }

 private:
  bakery::GameStatusSO& status_;
  bakery::GameEventFloatSO& coinsUpdated_;
  bakery::GameEventFloatSO& gemsUpdated_;
  Options options_;

  bakery::GameEventBoolSO popupActive_;
  bakery::GameEventSO popupClosed_;
  bakery::VariableVector3SO screenCenter_;
  bakery::VariableRefSO<bakery::PopupManager> popupManager_;
  bakery::VariableRefSO<bakery::UI> ui_;
  bakery::ReadySignalSO uiReady_;
  bakery::HUDBehaviorSO counterBehavior_{bakery::HUDBehavior::RemainVisible};
  bakery::HUDBehaviorSO buttonBehavior_{bakery::HUDBehavior::Normal};
  bakery::VariableStringSO coinIcon_{"<sprite=0>"};
  bakery::VariableStringSO gemIcon_{"<sprite=1>"};
  bakery::VariableBoolSO focusingCamera_;
  bakery::SFXManagerSO sfx_;
  std::unique_ptr<bakery::GameSounds> sounds_;
  std::unique_ptr<HudKit> kit_;
  struct Built;
  std::unique_ptr<Built> built_;
  plat::Canvas* canvas_ = nullptr;
};

}  // namespace content
