#pragma once

#include <functional>
#include <memory>

#include "game/progression/AwardManagerSO.h"
#include "game/progression/IOnboardingSteps.h"
#include "game/progression/JobsManagerSO.h"
#include "game/signals/GameEvent.h"
#include "game/signals/ReadySignalSO.h"
#include "game/ui/HUDBehaviorSO.h"
#include "game/units/LevelUpManagerSO.h"

namespace plat {
class Random;
}

namespace bakery {
class Analytics;
class Database;
class GameStatusSO;
class Movers;
class VariableDataStorageTypeSO;
}  // namespace bakery

namespace content {

class GameData;
struct WorldKit;

// The player's titles, the Big Orders and the awards for the whole run, with the signals their HUD
// pieces listen to. The orders reach the floors through the world that the kit publishes. The run
// provides it at its start.
struct ProgressionRun {
  struct Needs {
    const GameData& data;
    bakery::Database& database;
    const bakery::VariableDataStorageTypeSO& storageType;
    bakery::GameStatusSO& status;
    WorldKit& kit;
    bakery::HUDBehaviorSO& jobsButtonBehavior;  // the Big Orders button, hidden until an order
    bakery::Movers& movers;
    plat::Random& random;
    bakery::Analytics& analytics;  // the award collections
  };
  explicit ProgressionRun(const Needs& needs);
  ProgressionRun(const ProgressionRun&) = delete;
  ProgressionRun& operator=(const ProgressionRun&) = delete;

  bakery::ReadySignalSO jobCompleted;
  bakery::ReadySignalSO jobsReady;
  bakery::GameEventSO jobUpdate;
  bakery::GameEventFloatSO jobProgress;
  bakery::GameEventFloatSO firstJobUnlocked;
  bakery::NoOnboardingSteps onboarding;  // until the tutorial exists
  // The newest bought floor, as the world reports it (0 before there is a world).
  int lastFloor() const;
  bakery::LevelUpManagerSO levels;
  std::unique_ptr<bakery::JobsManagerSO> jobs;

  // The awards, the game's report of events, and what their HUD buttons listen to. The buttons
  // stay hidden until the first floor is bought.
  bakery::ReadySignalSO goalReached;  // a completed goal waits in the Awards window
  bakery::ReadySignalSO awardsReady;
  bakery::HUDBehaviorSO awardButtonBehavior{bakery::HUDBehavior::RemainHidden};
  bakery::HUDBehaviorSO menuButtonBehavior{bakery::HUDBehavior::RemainHidden};
  std::unique_ptr<bakery::AwardManagerSO> awards;

 private:
  std::function<int()> lastFloor_;
};

}  // namespace content
