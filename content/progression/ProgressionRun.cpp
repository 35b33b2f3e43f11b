#include "content/progression/ProgressionRun.h"

#include "content/data/GameData.h"
#include "content/world/WorldKit.h"
#include "game/world/BakeryWorld.h"
#include "game/world/WorldTile.h"

namespace content {

ProgressionRun::ProgressionRun(const Needs& n) {
  const GameData::Titles& t = n.data.titles;
  levels.firstLevel = t.firstLevel;
  levels.levelSteps = t.levelSteps;
  levels.levelUpIncrement = t.levelUpIncrement;
  levels.defaultDescription = t.defaultDescription;
  levels.levels = t.levels;

  bakery::WorldVariables* vars = &n.kit.variables;
  const auto world = [vars] { return dynamic_cast<bakery::BakeryWorld*>(vars->world.value.get()); };
  bakery::JobsManagerSO::Links l;
  l.database = &n.database;
  l.storageType = &n.storageType;
  l.gameStatus = &n.status;
  l.levelUpManager = &levels;
  l.jobCompleted = &jobCompleted;
  l.jobUpdate = &jobUpdate;
  l.jobProgress = &jobProgress;
  l.firstJobUnlocked = &firstJobUnlocked;
  l.jobsReady = &jobsReady;
  l.jobsButtonBehavior = &n.jobsButtonBehavior;
  l.productList = &n.data.products;
  l.worldTilePriceFormula = &n.data.floorPrices;
  l.random = &n.random;
  l.movers = &n.movers;
  l.floors.lastUnlocked = [world] {
    bakery::BakeryWorld* w = world();
    return w ? w->lastUnlockedTileStatus() : 0;
  };
  l.floors.bakedGood = [world](int floor) {
    bakery::BakeryWorld* w = world();
    return w && floor >= 0 && floor < w->recordCount() ? w->tileStatus(floor).bakedGood : 0;
  };
  l.floors.playerFloor = [vars] {
    const bakery::WorldTile* t = vars->playerTile.value.get();
    return t ? t->number : -1;
  };
  jobs = std::make_unique<bakery::JobsManagerSO>(l);
  jobs->customerNames = n.data.orders.customers;
  jobs->batches = n.data.orders.batches;
  jobs->jobUnavailable = n.data.orders.unavailable;
  levels.jobManager = jobs.get();
  lastFloor_ = l.floors.lastUnlocked;

  bakery::AwardManagerSO::Links a;
  a.database = &n.database;
  a.storageType = &n.storageType;
  a.gameStatus = &n.status;
  a.analytics = &n.analytics;
  a.goalReached = &goalReached;
  a.awardsReady = &awardsReady;
  a.awardButtonBehavior = &awardButtonBehavior;
  a.menuButtonBehavior = &menuButtonBehavior;
  a.highestFloor = lastFloor_;
  awards = std::make_unique<bakery::AwardManagerSO>(a);
  awards->awards = n.data.awards;
}

int ProgressionRun::lastFloor() const {
  return lastFloor_ ? lastFloor_() : 0;
}

}  // namespace content
