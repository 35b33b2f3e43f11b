#pragma once

#include <functional>
#include <memory>

#include "game/progression/IOnboardingSteps.h"
#include "game/progression/JobsManagerSO.h"
#include "game/signals/GameEvent.h"
#include "game/signals/ReadySignalSO.h"
#include "game/units/EmptyPlayerAnalytics.h"
#include "game/units/LevelUpManagerSO.h"

namespace plat {
class Random;
}

namespace bakery {
class Database;
class GameStatusSO;
class HUDBehaviorSO;
class Movers;
class VariableDataStorageTypeSO;
}  // namespace bakery

namespace content {

class GameData;
struct WorldKit;

// The player's titles and the Big Orders for the whole run, with the signals their HUD pieces
// listen to. The orders reach the floors through the world that the kit publishes. The run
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
  // Where the level-up choices are reported: nowhere until the analytics exist.
  bakery::EmptyPlayerAnalytics noAnalytics;
  bakery::IPlayerAnalytics* analytics = &noAnalytics;
  // The newest bought floor, as the world reports it (0 before there is a world).
  int lastFloor() const;
  bakery::LevelUpManagerSO levels;
  std::unique_ptr<bakery::JobsManagerSO> jobs;

 private:
  std::function<int()> lastFloor_;
};

}  // namespace content
