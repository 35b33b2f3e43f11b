#include "content/levels/DebugActions.h"

#include "game/status/GameStatusSO.h"
#include "game/production/Oven.h"
#include "game/world/IBigOrders.h"
#include "game/world/World.h"
#include "game/world/WorldTile.h"
#include "game/world/WorldVariables.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace content {

bakery::DebugTool::Actions DebugActions::make(bakery::WorldVariables& vars,
                                              bakery::GameStatusSO& status) {
  bakery::WorldVariables* v = &vars;
  const auto world = [v] { return v->world.value.get(); };
  bakery::DebugTool::Actions a;
  a.unlockTile = [world] {
    if (bakery::World* w = world()) w->debugUnlockTile();
  };
  a.unlockAllItems = [world] {
    if (bakery::World* w = world()) w->debugUnlockAllItems();
  };
  a.advanceLevels = [world](int levels) {
    bakery::World* w = world();
    if (!w) return;
    const bakery::WorldVariables* v = w->assets().variables;
    bakery::WorldTile* floor = v ? v->playerTile.value.get() : nullptr;
    if (!floor) floor = w->currentTile();
    if (!floor) return;
    if (auto* oven = floor->gameObject().getComponentInChildren<bakery::Oven>(true))
      oven->debugAdvanceLevels(levels);
  };
  // The player level's level-ups open nothing yet: ten levels, saved in the game status.
  bakery::GameStatusSO* gs = &status;
  a.advancePlayer10Levels = [gs] {
    for (int i = 0; i < 10; ++i) gs->debugPlayerLevelUp();
  };
  a.advanceTime = [world](float seconds) {
    if (bakery::World* w = world()) w->links().bigOrders->advanceTime(seconds);
  };
  return a;
}

}  // namespace content
