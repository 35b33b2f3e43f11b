// The awards over one save: goals counted, reached a level at a time, collected once, kept
// across starts and laid out again when the list of awards changes.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/production/Collectible.h"
#include "game/production/Cookie.h"
#include "game/progression/AwardManagerSO.h"
#include "game/save/Database.h"
#include "game/save/VariableDataStorageTypeSO.h"
#include "game/signals/ReadySignalSO.h"
#include "game/status/GameStatusSO.h"
#include "game/ui/HUDBehaviorSO.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/storage/DateTicks.h"
#include "platform/storage/FakeClock.h"
#include "platform/storage/SettingsStore.h"
#include "platform/tween/Tweens.h"

namespace bakery::testing {
namespace {

// The rewards are the same for every award here, so an amount paid tells the level: 5 for bronze,
// 15 for silver, 40 for gold. The goal's amount replaces {0} in the name.
Award award(int a1, int a2, int a3, bool infinite = false) {
  return {.name = "Do {0}",
          .amount1 = a1,
          .amount2 = a2,
          .amount3 = a3,
          .reward1 = 5,
          .reward2 = 15,
          .reward3 = 40,
          .infinite = infinite};
}

// Every start() is the game started again over the same store.
class Awards : public ::testing::Test {
 protected:
  // The manager and the status are new objects each time, so a reference returned by an earlier
  // start() must not be used after the next one. The signals and button behaviours belong to the
  // fixture and keep their values from one start to the next.
  AwardManagerSO& start(std::vector<Award> list) {
    status_ = std::make_unique<GameStatusSO>(*database_, clock_, GameStatusLinks{&policy_});
    status_->load();
    AwardManagerSO::Links l;
    l.database = database_.get();
    l.storageType = &policy_;
    l.gameStatus = status_.get();
    l.goalReached = &goalReached_;
    l.awardsReady = &awardsReady_;
    l.awardButtonBehavior = &awardButton_;
    l.menuButtonBehavior = &menuButton_;
    awards_ = std::make_unique<AwardManagerSO>(l);
    // The list has to be in place before initialize(), which sets up the current goals and lays
    // out the saved records for it.
    awards_->awards = std::move(list);
    awards_->initialize();
    return *awards_;
  }
  // Three awards of 10/20/30 (the middle one counting floors), the first infinite.
  AwardManagerSO& startThree() {
    return start({award(10, 20, 30, true), award(1, 3, 5), award(2, 4, 8)});
  }
  // Completed goals carry record numbers above the number of awards, while a current goal carries
  // its award's index as slot. With three awards the first completed goal is thus slot 4.
  std::vector<int> waitingSlots() {
    std::vector<int> out;
    for (const Goal& g : awards_->rewardList())
      if (g.slot > awards_->awardCount() && !g.claimed) out.push_back(g.slot);
    return out;
  }

  plat::FakeClock clock_{plat::ticks::fromCivil({2024, 3, 9, 10, 0, 0, 0})};
  std::unique_ptr<plat::SettingsStore> store_ = plat::SettingsStore::inMemory();
  // Built from the store, so the store is declared above it.
  std::unique_ptr<Database> database_ = std::make_unique<Database>(*store_);
  VariableDataStorageTypeSO policy_;
  ReadySignalSO goalReached_, awardsReady_;
  HUDBehaviorSO awardButton_, menuButton_;
  std::unique_ptr<GameStatusSO> status_;
  std::unique_ptr<AwardManagerSO> awards_;
};

TEST_F(Awards, AReportReachesOneLevelAtMostAndPaysThatLevel) {
  struct Case {
    const char* what;
    std::vector<double> before;  // reports first
    double amount;
    int paid;
    int level;
    float goal;
    float progress;
  };
  // For the infinite award, reaching 30 pays 40 and sets the next goal to 30 + 40 = 70, with the
  // level staying at 3. The jump to 25 passes both 10 and 20 but pays bronze alone, leaving a goal
  // of 20 that the progress has already passed.
  const Case cases[] = {
      {"below the goal", {}, 9, 0, 1, 10, 9},
      {"bronze", {}, 10, 5, 2, 20, 10},
      {"silver", {10}, 10, 15, 3, 30, 20},
      {"gold of an infinite award grows by reward3", {10, 10}, 10, 40, 3, 70, 30},
      {"a jump over two levels", {}, 25, 5, 2, 20, 25},
  };
  for (const Case& c : cases) {
    // Each case needs an empty save, or it would carry on from the progress of the one before.
    store_ = plat::SettingsStore::inMemory();
    database_ = std::make_unique<Database>(*store_);
    AwardManagerSO& a = startThree();
    for (double b : c.before) a.add(0, b);
    EXPECT_EQ(a.add(0, c.amount), c.paid) << c.what;
    const Goal& g = a.currentGoal(0);
    EXPECT_EQ(g.level, c.level) << c.what;
    EXPECT_FLOAT_EQ(g.goal, c.goal) << c.what;
    EXPECT_FLOAT_EQ(g.progress, c.progress) << c.what;
    // Each report in `before` completes one goal, so the silver case ends with 1 + 1 = 2 waiting.
    EXPECT_EQ(waitingSlots().size(), c.before.size() + (c.paid > 0 ? 1 : 0)) << c.what;
  }
}

TEST_F(Awards, AFinishedAwardIgnoresReports) {
  AwardManagerSO& a = startThree();
  // A report reaches one level at most, so it takes three of them to finish the award even though
  // the first 8 already equals the gold amount. A level of 0 then marks it as finished.
  for (int i = 0; i < 3; ++i) a.add(2, 8);
  EXPECT_EQ(a.currentGoal(2).level, 0);
  EXPECT_EQ(a.add(2, 100), 0);
  EXPECT_EQ(waitingSlots().size(), 3u);
  // A finished award leaves the list of goals to reach.
  for (const Goal& g : a.rewardList()) EXPECT_FALSE(g.slot == 2);
}

TEST_F(Awards, ANewGameStartsEachAwardAndASecondStartGrantsNothing) {
  std::vector<Award> list = {award(10, 20, 30), award(1, 3, 5), award(2, 4, 8)};
  list[0].startInOne = true;
  list[2].grantAtFirstStartUp = true;
  {
    AwardManagerSO& a = start(list);
    const Goal header = a.record(0);
    // Record 0 is a header: its level holds the number of awards and its id the number of the last
    // record.
    EXPECT_EQ(header.level, 3);
    EXPECT_EQ(header.id, 4);  // the granted bronze goal
    EXPECT_FLOAT_EQ(a.currentGoal(0).progress, 1.0f);
    EXPECT_FLOAT_EQ(a.currentGoal(1).progress, 0.0f);
    // The granted record has a goal of 1, not the award's bronze amount of 2.
    EXPECT_FLOAT_EQ(a.record(4).goal, 1.0f);
    EXPECT_TRUE(goalReached_.ready());
    EXPECT_EQ(awardButton_.value, HUDBehavior::RemainHidden);
    // Collected before the second start, so a signal that is ready there would mean a goal had
    // been granted again.
    EXPECT_TRUE(a.collect(4));
  }
  AwardManagerSO& again = start(list);
  EXPECT_EQ(again.record(0).id, 4);
  EXPECT_FALSE(goalReached_.ready());
  EXPECT_FLOAT_EQ(again.currentGoal(0).progress, 1.0f);
}

TEST_F(Awards, SpentCoinsCountWholeCoinsAndAHugeSpendStaysPositive) {
  // Three entries are enough for the index kCoinsSpent to exist; the longer lists in later tests
  // serve their own indices the same way.
  std::vector<Award> coins(3, award(100, 200, 300));
  AwardManagerSO& b = start(coins);
  b.spentCoins(12.9f);
  EXPECT_FLOAT_EQ(b.currentGoal(AwardManagerSO::kCoinsSpent).progress, 12.0f);
  EXPECT_FLOAT_EQ(b.currentGoal(0).progress, 0.0f);  // only the coins award counts them
  // Far more than a 32-bit integer can hold, so a plain conversion could come out negative. It
  // still moves the award up by a single level, to 2.
  b.spentCoins(3.0e10f);
  EXPECT_GT(b.currentGoal(AwardManagerSO::kCoinsSpent).progress, 0.0f);
  EXPECT_EQ(b.currentGoal(AwardManagerSO::kCoinsSpent).level, 2);
}

TEST_F(Awards, OnlyGoodsCountAsPickedUpAndGoldOnesApart) {
  std::vector<Award> list(11, award(100, 200, 300));
  AwardManagerSO& a = start(list);
  plat::Scene scene;
  plat::Tweens tweens{16};
  scene.provide<plat::Tweens>(tweens);
  Cookie& good = scene.createObject("Good").addComponent<Cookie>();
  a.itemCollected(good);
  // The same good reported twice counts twice: reports are counted, not distinct objects.
  a.itemCollected(good);
  Collectible& gem = scene.createObject("Gem").addComponent<Collectible>();
  a.itemCollected(gem);  // a collectible, but no baked good
  EXPECT_FLOAT_EQ(a.currentGoal(AwardManagerSO::kGoodsCollected).progress, 2.0f);
  EXPECT_FLOAT_EQ(a.currentGoal(AwardManagerSO::kGoldGoodsCollected).progress, 0.0f);
}

TEST_F(Awards, OnlyAWaitingCompletedGoalPaysAndOnce) {
  AwardManagerSO& a = startThree();
  a.add(0, 10);  // record 4
  a.add(2, 2);   // record 5
  // Just short of the goal of 1, so this award stays open and makes no record.
  a.add(1, 0.99);
  const float gems = status_->gems();
  // A current goal, even one at its amount, is no record to collect.
  a.add(2, 2);  // award 2 at 4 of silver's 4: reached, record 6
  EXPECT_FALSE(a.collect(3));
  EXPECT_FALSE(a.collect(7));  // past the last record
  EXPECT_TRUE(a.collect(4));
  EXPECT_FALSE(a.collect(4));  // a second tap
  EXPECT_FLOAT_EQ(status_->gems(), gems + 5.0f);
  EXPECT_TRUE(a.collect(5));
  EXPECT_TRUE(goalReached_.ready());  // record 6 still waits
  EXPECT_TRUE(a.collect(6));
  // The signal falls with the last waiting goal, not with the first one collected.
  EXPECT_FALSE(goalReached_.ready());
  EXPECT_EQ(a.claimedCount(), 3);
  // Collected goals come last, the latest first; open goals by how near they are.
  const std::vector<Goal> list = a.rewardList();
  // Three current goals and three collected ones. Award 1 leads the open ones at 0.99, ahead of
  // the other two, which are both half way: 10 of 20 and 4 of 8. The collected ones follow as 6,
  // 5, 4.
  ASSERT_EQ(list.size(), 6u);
  EXPECT_EQ(list[0].slot, 1);  // 0.99 of 1
  EXPECT_EQ(list[3].slot, 6);
  EXPECT_EQ(list[5].slot, 4);
  EXPECT_EQ(list[3].name, "Do 4");
}

TEST_F(Awards, TheFirstFloorShowsTheButtonsAndAStartAfterItKeepsThem) {
  startThree();
  EXPECT_FALSE(awardsReady_.ready());
  awards_->tileUnlocked();
  EXPECT_TRUE(awardsReady_.ready());
  EXPECT_EQ(menuButton_.value, HUDBehavior::Normal);
  // Unlocking a floor also counts for award 1.
  EXPECT_FLOAT_EQ(awards_->currentGoal(1).progress, 1.0f);
  // Changed by hand so that the Normal checked below can only have been set by the second start.
  awardButton_.value = HUDBehavior::RemainHidden;
  startThree();
  EXPECT_TRUE(awardsReady_.ready());
  EXPECT_EQ(awardButton_.value, HUDBehavior::Normal);
}

TEST_F(Awards, ChangingTheNumberOfAwardsMovesTheCompletedGoals) {
  struct Case {
    const char* what;
    int from, to;
  };
  for (const Case c : {Case{"grown", 3, 5}, Case{"shrunk", 5, 3}}) {
    store_ = plat::SettingsStore::inMemory();
    database_ = std::make_unique<Database>(*store_);
    AwardManagerSO& a = start(std::vector<Award>(static_cast<size_t>(c.from), award(1, 2, 3)));
    // Each report of 1 reaches exactly the next amount, so the award runs through its three levels
    // and is finished.
    for (int i = 0; i < 3; ++i) a.add(0, 1);  // three completed goals: amounts 1, 2, 3
    a.collect(c.from + 1);
    AwardManagerSO& b = start(std::vector<Award>(static_cast<size_t>(c.to), award(1, 2, 3)));
    const Goal header = b.record(0);
    EXPECT_EQ(header.level, c.to) << c.what;
    // Completed records sit right behind the current goals and have to move with them: growing
    // from 3 to 5 awards takes records 4 to 6 to 6 to 8, and shrinking takes them back the other
    // way.
    EXPECT_EQ(header.id, c.to + 3) << c.what;
    for (int k = 0; k < 3; ++k) {
      const Goal g = b.record(c.to + 1 + k);
      EXPECT_FLOAT_EQ(g.goal, static_cast<float>(k + 1)) << c.what << k;
      // The claimed mark has to travel with its record, or a collected goal could be paid a second
      // time.
      EXPECT_EQ(g.claimed, k == 0) << c.what << k;
    }
    // Award 0 carried on where it was; every award has its current goal.
    EXPECT_EQ(b.currentGoal(0).level, 0) << c.what;
    for (int i = 1; i < c.to; ++i) EXPECT_EQ(b.currentGoal(i).level, 1) << c.what << i;
  }
}

TEST_F(Awards, ADayPassedCountsADayPlayed) {
  std::vector<Award> list(14, award(2, 3, 4));
  start(list);
  EXPECT_FLOAT_EQ(awards_->currentGoal(AwardManagerSO::kDaysPlayed).progress, 0.0f);
  // Saved before the clock moves, so that the next start finds the earlier time to compare with.
  status_->save();
  // 26 hours lead from 10:00 to 12:00 the next day, past midnight and past a full 24 hours, yet
  // count as one day.
  clock_.advance(26 * 3600 * plat::ticks::kPerSecond);
  start(list);
  EXPECT_FLOAT_EQ(awards_->currentGoal(AwardManagerSO::kDaysPlayed).progress, 1.0f);
}

}  // namespace
}  // namespace bakery::testing
