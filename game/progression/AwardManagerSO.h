#pragma once

#include <functional>
#include <vector>

#include "game/progression/Award.h"
#include "game/progression/GoalStore.h"
#include "game/records/Goal.h"
#include "game/status/GameStatusReportSO.h"
#include "game/world/IAwardManagement.h"

namespace bakery {

class Analytics;
class Database;
class GameStatusSO;
class HUDBehaviorSO;
class ReadySignalSO;
class VariableDataStorageTypeSO;

// The awards: every award counts one kind of event through bronze, silver and gold. Each level
// reached leaves a completed goal that waits, unclaimed, to be collected for gems.
//
// Record list "awg": 0 the header (id: the last completed-goal record, level: the award count
// it was laid out for), award i's current goal at i + 1, then the completed goals in the order
// they were reached.
class AwardManagerSO : public GameStatusReportSO, public IAwardManagement {
 public:
  enum Id {
    kCustomersServed = 0,
    kFloorsUnlocked = 1,
    kCoinsSpent = 2,
    kGoodsCollected = 3,
    kPansBaked = 4,
    kPetsBought = 5,
    kMonsterAreasUnlocked = 6,
    kWorkersHired = 7,
    kWorkersUpgraded = 8,
    kGoldCustomersServed = 9,
    kGoldGoodsCollected = 10,
    kMonstersDone = 11,
    kPlayerLevelUps = 12,
    kDaysPlayed = 13,
  };

  struct Links {
    Database* database = nullptr;
    const VariableDataStorageTypeSO* storageType = nullptr;
    GameStatusSO* gameStatus = nullptr;
    Analytics* analytics = nullptr;
    ReadySignalSO* goalReached = nullptr;  // a completed goal waits
    ReadySignalSO* awardsReady = nullptr;  // the award buttons are shown
    HUDBehaviorSO* awardButtonBehavior = nullptr;
    HUDBehaviorSO* menuButtonBehavior = nullptr;
    std::function<int()> highestFloor;  // for the collection event
  };

  std::vector<Award> awards;

  explicit AwardManagerSO(Links links);

  // IAwardManagement.
  void initialize() override;
  void tileUnlocked() override;
  void reward(int award, int amount) override { add(award, amount); }
  // Adds `amount` to award `ix`; the gems of the level reached, or 0. One level at most.
  int add(int ix, double amount);

  // GameStatusReportSO.
  void spentCoins(float coins) override;
  void itemCollected(plat::Component& item) override;
  void petBought() override { add(kPetsBought, 1); }
  void workerHired() override { add(kWorkersHired, 1); }
  void workerUpgraded() override { add(kWorkersUpgraded, 1); }
  void playerLevelUp() override { add(kPlayerLevelUps, 1); }
  void dayPassed() override { add(kDaysPlayed, 1); }

  void customerServed(bool gold) { add(gold ? kGoldCustomersServed : kCustomersServed, 1); }
  void panCleared(int pans) { add(kPansBaked, pans); }
  void cookieMonsterUnlocked() { add(kMonsterAreasUnlocked, 1); }
  void cookieMonsterDone() { add(kMonstersDone, 1); }

  // The goals for the Awards window: open ones first, by how near they are, then the collected.
  std::vector<Goal> rewardList() const;
  // Collects the completed goal at record `slot`: pays its gems, marks it and tells analytics.
  // Only an unclaimed completed-goal record pays; false for anything else.
  bool collect(int slot);
  bool anyUnclaimed() const;
  int claimedCount() const;

  int awardCount() const { return awardCount_; }
  const Goal& currentGoal(int ix) const { return currentGoals_[static_cast<std::size_t>(ix)]; }
  Goal record(int ix) const { return store_.load(ix); }

 private:
  void migrate(Goal& header);
  void showButtons(bool on);
  Goal named(Goal g) const;

  Links links_;
  GoalStore store_;
  int awardCount_ = 0;
  std::vector<Goal> currentGoals_;
};

}  // namespace bakery
