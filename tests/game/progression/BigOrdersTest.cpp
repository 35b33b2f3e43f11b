// The Big Orders over their save: the "jls" layout, unlocking with the titles, scooping,
// completing and cooling, collecting orders and batches once, the time away and a title list
// that changed length between two versions.
#include <gtest/gtest.h>

#include "game/progression/JobElement.h"
#include "tests/game/progression/BigOrdersFixture.h"

namespace bakery {
namespace {

using Orders = testing::BigOrdersFixture;

TEST_F(Orders, ANewGameWritesTheHeaderAndAnEmptyOrderPerTitle) {
  JobsManagerSO& jobs = start();
  const Job header = record(0);
  EXPECT_EQ(header.id, 4);  // no completed order yet: the job count
  EXPECT_EQ(header.customer, 4);
  EXPECT_EQ(header.bakedGood, 0);
  EXPECT_EQ(header.goal, 2.0f);
  EXPECT_EQ(header.reward, 20);
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(record(i + 1).unlocked) << i;
    EXPECT_EQ(record(i + 1).id, i);
  }
  EXPECT_FALSE(jobs.isUnlocked(0));
  EXPECT_EQ(button_.value, HUDBehavior::RemainHidden);
  EXPECT_FALSE(jobsReady_.ready());
  EXPECT_FALSE(jobCompleted_.ready());
  std::string name;
  EXPECT_FALSE(jobs.currentJob(name));
}

TEST_F(Orders, OnlyATitleWithAnOrderUnlocksAndTheFirstShowsTheButton) {
  floorGoods = {0, 2, 3};
  JobsManagerSO& jobs = start();
  jobs.unlockJob(0);
  EXPECT_FALSE(jobs.isUnlocked(0));
  EXPECT_EQ(updates_.times, 0);
  jobs.unlockJob(1);
  const Job& o = order(1);
  EXPECT_TRUE(o.unlocked && o.available);
  EXPECT_EQ(o.bakedGood, 3);  // the newest floor's good
  EXPECT_EQ(o.goal, 10.0f);
  EXPECT_EQ(o.timeOut, 300.0f);
  EXPECT_EQ(o.reward, 50);  // 2 x price 100 x 0.25
  EXPECT_EQ(record(2).goal, 10.0f);
  EXPECT_EQ(button_.value, HUDBehavior::Normal);
  EXPECT_TRUE(jobsReady_.ready());
  EXPECT_EQ(firstJob_.value, 2.0f);  // the last bought floor
  EXPECT_EQ(updates_.times, 1);
}

TEST_F(Orders, TheGoodIsTheNewestFloorsNotYetAskedFor) {
  struct Case {
    std::vector<int> floors;
    int want;
  };
  // Title 1 already asks for the newest floor's good (the last entry).
  for (const Case& c : {Case{{0, 1, 2}, 1}, Case{{0, 2, 2}, 0}, Case{{2, 2}, 2}, Case{{2}, 2}}) {
    floorGoods = c.floors;
    store_ = plat::SettingsStore::inMemory();
    database_ = std::make_unique<Database>(*store_);
    JobsManagerSO& jobs = start();
    jobs.unlockJob(1);
    ASSERT_EQ(order(1).bakedGood, c.floors.back());
    jobs.unlockJob(2);
    EXPECT_EQ(order(2).bakedGood, c.want) << ::testing::PrintToString(c.floors);
  }
}

TEST_F(Orders, TheScoopThatReachesTheGoalRecordsTheOrderAndStartsTheCoolDown) {
  JobsManagerSO& jobs = start();
  jobs.unlockJob(1);
  const int good = order(1).bakedGood;
  scoop(good, 9);
  EXPECT_EQ(record(2).progress, 9.0f);  // every good is saved
  EXPECT_FALSE(jobCompleted_.ready());
  scoop(good);
  const Job done = record(5);  // header id + 1: the first completed-order record
  EXPECT_EQ(done.id, 1);
  EXPECT_EQ(done.progress, 10.0f);
  EXPECT_FALSE(done.claimed);
  EXPECT_EQ(record(0).id, 5);
  const Job cooling = record(2);
  EXPECT_EQ(cooling.progress, 0.0f);
  EXPECT_FALSE(cooling.available);
  EXPECT_EQ(cooling.timer, 300.0f);
  EXPECT_TRUE(jobCompleted_.ready());
  scoop(good);  // a cooling order counts nothing
  EXPECT_EQ(record(2).progress, 0.0f);
  jobs.move(299.0f);
  EXPECT_FALSE(order(1).available);
  jobs.move(1.0f);
  EXPECT_TRUE(order(1).available);
  EXPECT_EQ(order(1).goal, 10.0f);
}

TEST_F(Orders, TheOrderAtHandReportsItsProgress) {
  JobsManagerSO& jobs = start();
  jobs.unlockJob(1);
  std::string name;
  const auto job = jobs.currentJob(name);
  ASSERT_TRUE(job);
  EXPECT_EQ(name, "croissants");  // floor 0 bakes no ordered good: the best order
  floorGoods = {1, 1};
  jobs.currentJob(name);  // the player's floor now bakes it: the order at hand
  EXPECT_EQ(jobs.currentJobIndex(), 1);
  scoop(1, 4);
  EXPECT_FLOAT_EQ(progress_.value, 0.4f);
}

TEST_F(Orders, AGemOrCashPickedUpCountsNothing) {
  JobsManagerSO& jobs = start();
  jobs.unlockJob(1);
  plat::Component& gem = scene_.createObject("Gem").addComponent<Collectible>();
  jobs.itemCollected(gem);
  EXPECT_EQ(record(2).progress, 0.0f);
}

TEST_F(Orders, AnOrderAndABatchPayOnceAndTheLastBatchRepeats) {
  JobsManagerSO& jobs = start();
  jobs.unlockJob(1);
  const auto complete = [&] {
    scoop(order(1).bakedGood, 10);
    jobs.move(300.0f);
  };
  complete();
  complete();
  std::string name;
  auto first = jobs.currentJob(name);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->slot, 5);  // the oldest waiting one
  EXPECT_TRUE(jobs.claimable(*first));
  Job claim = *first;
  jobs.claimed(claim);
  EXPECT_FALSE(jobs.claimable(*first));  // the card's second tap
  EXPECT_TRUE(jobCompleted_.ready());    // the second still waits
  complete();                            // a later completion keeps the claim
  EXPECT_TRUE(record(5).claimed);
  EXPECT_FALSE(record(7).claimed);
  auto second = jobs.currentJob(name);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->slot, 6);
  jobs.claimed(*second);
  EXPECT_TRUE(jobs.batchComplete());  // 2 of 2
  jobs.claimedBatch();
  Job header = record(0);
  EXPECT_EQ(header.bakedGood, 1);
  EXPECT_EQ(header.goal, 3.0f);
  EXPECT_EQ(header.progress, 0.0f);
  EXPECT_TRUE(jobCompleted_.ready());  // record 7 waits
  auto third = jobs.currentJob(name);
  jobs.claimed(*third);
  EXPECT_FALSE(jobCompleted_.ready());  // nothing to collect: the batch is at 1 of 3
  jobs.claimedBatch();                  // past the last batch: it starts again
  header = record(0);
  EXPECT_EQ(header.bakedGood, 1);
  EXPECT_EQ(header.progress, 0.0f);
}

TEST_F(Orders, TheWindowListsTitlesWaitingOrdersAndLockedOnes) {
  JobsManagerSO& jobs = start();
  jobs.unlockJob(1);
  scoop(order(1).bakedGood, 10);
  std::vector<Job*> list = jobs.list();
  ASSERT_EQ(list.size(), 3u);  // title 0 has no order
  EXPECT_TRUE(list[0]->unclaimed);
  EXPECT_EQ(list[0]->slot, 5);
  EXPECT_EQ(list[0]->unclaimedReward, 50);
  EXPECT_EQ(list[0]->unclaimedDescrip, "Scoop <color=#FFFF00>10</color> croissants");
  EXPECT_EQ(list[0]->description, "Comming up soon...");
  EXPECT_EQ(list[1]->name, "Party2");
  EXPECT_EQ(list[1]->description, "Requires Title2 (LVL 5)");
  EXPECT_EQ(jobs.currentBatch().description, "Complete <color=#FFFF00>2</color> Big Orders");
}

TEST_F(Orders, ARewardAtAHugeFloorPriceSaturatesAndSurvivesTheSave) {
  prices_.setParams(1e30f, 0.0f, 1.0f, 1.0f);
  JobsManagerSO& jobs = start();
  jobs.unlockJob(1);
  EXPECT_EQ(order(1).reward, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(record(2).reward, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(jobs.rewardFor(3, 0), std::numeric_limits<int32_t>::max());
}

TEST_F(Orders, CoolingGoesOnWhileTheGameIsClosed) {
  struct Case {
    const char* name;
    int64_t away;  // seconds between the last save and the next start
    bool available;
    float timer;
  };
  for (const Case& c :
       {Case{"longer than the cool-down", 400, true, -100.0f},
        Case{"a night away", 12 * 3600, true, 300.0f - 12 * 3600},
        Case{"shorter", 100, false, 200.0f}, Case{"clock set back", -3600, false, 300.0f}}) {
    store_ = plat::SettingsStore::inMemory();
    database_ = std::make_unique<Database>(*store_);
    // Evening: a night away starts the next day, whose own save comes before the orders look.
    clock_.set(plat::ticks::fromCivil({2024, 3, 9, 20, 0, 0, 0}));
    JobsManagerSO& first = start();
    first.unlockJob(1);
    scoop(order(1).bakedGood, 10);
    status_->save();
    clock_.advance(c.away * kSecond);
    JobsManagerSO& again = start();
    EXPECT_EQ(status_->dayPassed(), c.away == 12 * 3600) << c.name;
    EXPECT_FLOAT_EQ(order(1).timer, c.timer) << c.name;
    again.move(0.02f);
    EXPECT_EQ(order(1).available, c.available) << c.name;
  }
}

TEST_F(Orders, ANewGameAdvancesNoTime) {
  clock_.set(plat::ticks::fromCivil({2024, 3, 9, 10, 0, 0, 0}));
  start();
  EXPECT_EQ(status_->secondsAway(), 0);
}

TEST_F(Orders, AStartUnlocksTheOrdersOfReachedTitlesAndKeepsUnlockedOnes) {
  JobsManagerSO& jobs = start();
  jobs.unlockJob(1);
  scoop(order(1).bakedGood, 4);
  // Level 5 was reached (title 2), and the app ended before its window opened.
  reach(5);
  start();
  EXPECT_TRUE(order(2).unlocked);
  EXPECT_EQ(record(3).goal, 20.0f);
  EXPECT_EQ(order(1).progress, 4.0f);  // not unlocked again
  EXPECT_FALSE(order(3).unlocked);
}

TEST_F(Orders, ALongerTitleListShiftsTheCompletedOrdersUp) {
  JobsManagerSO& jobs = start(4);
  jobs.unlockJob(1);
  scoop(order(1).bakedGood, 10);
  floorGoods = {0, 3};  // the order comes back for another good: the two records differ
  jobs.move(300.0f);
  scoop(order(1).bakedGood, 10);
  ASSERT_EQ(record(5).bakedGood, 1);
  ASSERT_EQ(record(6).bakedGood, 3);
  start(5);
  EXPECT_EQ(record(0).id, 7);
  EXPECT_EQ(record(0).customer, 5);
  EXPECT_EQ(record(6).bakedGood, 1);
  EXPECT_EQ(record(7).bakedGood, 3);
  EXPECT_EQ(record(6).id, 1);
  EXPECT_EQ(record(7).id, 1);
  EXPECT_TRUE(order(1).unlocked);  // the old titles keep their orders
  EXPECT_FALSE(order(4).unlocked);
  std::string name;
  EXPECT_EQ(jobs_->currentJob(name)->slot, 6);
}

TEST_F(Orders, AShorterTitleListMovesTheCompletedOrdersDownInOrder) {
  JobsManagerSO& jobs = start(5);
  jobs.unlockJob(1);
  for (int good = 1; good <= 3; ++good) {
    scoop(order(1).bakedGood, 10);
    ASSERT_EQ(record(5 + good).bakedGood, good);
    floorGoods = {0, good + 1};
    jobs.move(300.0f);
  }
  start(3);
  EXPECT_EQ(record(0).id, 6);
  for (int good = 1; good <= 3; ++good) EXPECT_EQ(record(3 + good).bakedGood, good) << good;
}

TEST_F(Orders, UnsavedStorageStillMovesOrdersOnWithinTheRun) {
  policy_.value = DataStorageType::Disabled;
  JobsManagerSO& jobs = start();
  jobs.unlockJob(1);
  scoop(order(1).bakedGood, 10);
  std::string name;
  auto done = jobs.currentJob(name);
  ASSERT_TRUE(done);
  EXPECT_TRUE(jobs.claimable(*done));
  jobs.claimed(*done);
  EXPECT_EQ(jobs.currentBatch().progress, 1.0f);
  EXPECT_EQ(database_->count("jls"), 0);
}

TEST(JobTimer, TheCoolDownReadsInMinutesAndSeconds) {
  EXPECT_EQ(JobElement::timeLeft(125.7f), "2m 5s");
  EXPECT_EQ(JobElement::timeLeft(59.9f), "0m 59s");
  EXPECT_EQ(JobElement::timeLeft(1800.0f), "30m 0s");
}

}  // namespace
}  // namespace bakery
