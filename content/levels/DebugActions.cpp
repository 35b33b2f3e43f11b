#include "content/levels/DebugActions.h"

#include "content/progression/ProgressionRun.h"
#include "content/units/UnitKit.h"
#include "game/production/Oven.h"
#include "game/status/GameStatusSO.h"
#include "game/units/PlayerLevel.h"
#include "game/workers/WorkerManagerSO.h"
#include "game/world/IBigOrders.h"
#include "game/world/World.h"
#include "game/world/WorldTile.h"
#include "game/world/WorldVariables.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace content {

bakery::DebugTool::Actions DebugActions::make(bakery::WorldVariables& vars, UnitKit& units,
                                              ProgressionRun& progression) {
  bakery::WorldVariables* v = &vars;
  const auto world = [v] { return v->world.value.get(); };
  bakery::DebugTool::Actions a;
  // Every free slot of the player's floor, hut included.
  a.giveAllWorkers = [world] {
    if (auto* m = bakery::WorkerManagerSO::of(world())) m->debugUnlockWorkers();
  };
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
  // Ten level-ups without their windows, each with a random upgrade; new titles still show.
  bakery::VariableRefSO<bakery::PlayerLevel>* level = &units.playerLevel;
  a.advancePlayer10Levels = [level] {
    for (int i = 0; i < 10; ++i)
      if (bakery::PlayerLevel* l = level->value.get()) l->debugLevelUp();
  };
  bakery::JobsManagerSO* jobs = progression.jobs.get();
  a.completeBigOrder = [jobs] { jobs->debugCompleteOrder(); };
  a.advanceTime = [world](float seconds) {
    if (bakery::World* w = world()) w->links().bigOrders->advanceTime(seconds);
  };
  return a;
}

}  // namespace content
