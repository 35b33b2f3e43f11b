/*
 * Checks the arithmetic of a worker's trips and the stepping of its timers. Distance and level
 * give a speed and from it coinTime, the length of a trip; trip time, capacity and gem chance give
 * gemTime. simulate() then moves t1 towards coinTime and t2 towards gemTime, returning goods and
 * reporting gems through its second argument. Because later values are derived from earlier ones,
 * the tests call the methods in a deliberate order and overwrite timers only after the calls that
 * compute them.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "game/records/AIShared.h"
#include "game/records/AIStatus.h"
#include "game/records/WorldTileStatus.h"
#include "platform/base/Random.h"

namespace bakery {
namespace {

// A worker on a floor whose ways are known, with the default shared values and dice.
struct Trip : ::testing::Test {
  // Sets the distance directly, so a test needs no floor and no startSimulation().
  AIStatus worker(int level, float distance) {
    AIStatus ai(0, 0, level, 0);
    ai.distance = distance;
    return ai;
  }
  plat::Random dice{7};
  // Points at `dice`, which therefore has to be declared before it.
  AIShared shared{.random = &dice};
};

struct SpeedCase {
  int level;
  float speed;
  float coinTime;
};

TEST_F(Trip, SpeedAndWalkingTimeGrowWithTheLevel) {
  // The speeds fit 2 plus 0.04 for each level above the first: level 6 gives 2 + 5 x 0.04 = 2.2,
  // and 20 of distance then takes 20 / 2.2 s.
  for (const SpeedCase c :
       {SpeedCase{1, 2.0f, 10.0f}, SpeedCase{6, 2.2f, 20.0f / 2.2f}, SpeedCase{51, 4.0f, 5.0f}}) {
    AIStatus ai = worker(c.level, 20.0f);
    // speed() also stores coinTime, so it has to run before the next check.
    EXPECT_FLOAT_EQ(ai.speed(shared), c.speed) << "level " << c.level;
    EXPECT_NEAR(ai.coinTime, c.coinTime, 1e-4f) << "level " << c.level;
    EXPECT_FLOAT_EQ(ai.climbSpeed(shared), c.speed) << "climbs as it walks, level " << c.level;
  }
  EXPECT_EQ(worker(6, 0.0f).speedBoostLevel(shared), 10);
}

TEST_F(Trip, CapacityAndTheGemIntervalThatFollowsIt) {
  AIStatus ai = worker(4, 24.0f);
  ai.coinTime = 12.0f;
  EXPECT_EQ(ai.capacity(3, 1, shared), 6);
  EXPECT_EQ(ai.gemTime, 0.0f) << "no gem chance: no interval";

  shared.gemProbability = 0.1f;
  // The interval is worked out inside capacity(), so the new chance takes effect only with this
  // second call: 12 s / (6 goods x 0.1) = 20 s.
  EXPECT_EQ(ai.capacity(3, 1, shared), 6);
  EXPECT_FLOAT_EQ(ai.gemTime, 20.0f);
  EXPECT_GE(ai.t2, 0.0f);
  EXPECT_LE(ai.t2, 20.0f);

  AIStatus empty = worker(1, 24.0f);
  // Gives a trip time of 12 s, so the zero interval below can only come from the empty capacity.
  empty.speed(shared);
  EXPECT_EQ(empty.capacity(0, 1, shared), 0);
  EXPECT_EQ(empty.gemTime, 0.0f) << "nothing carried: no interval";
}

TEST_F(Trip, PreparingTakesTheSlotsWorkWayAndTheChosenSellWay) {
  WorldTileStatus floor;
  floor.wayWork = {10.0f, 12.0f, 14.0f, 16.0f};
  floor.waySell = {6.0f, 9.0f};
  struct Case {
    int index;
    int deliverWay;
    float distance;
  };
  // Slot 1 walks 12 + 6 = 18. Slot 5 is past the four work ways and wraps round to way 1, with the
  // same sum. Slot 3 with sell way 1 walks 16 + 9 = 25.
  for (const Case c : {Case{1, 0, 18.0f}, Case{5, 0, 18.0f}, Case{3, 1, 25.0f}}) {
    AIStatus ai(0, c.index, 1, c.deliverWay);
    ai.startSimulation(3, 1, floor, shared);
    EXPECT_FLOAT_EQ(ai.distance, c.distance) << "slot " << c.index << " way " << c.deliverWay;
    EXPECT_FLOAT_EQ(ai.coinTime, c.distance / 2.0f);
    EXPECT_EQ(ai.ladderTime, 0.0f);
    // The starting point within the trip is drawn from the dice, so only its range is checked.
    EXPECT_GE(ai.t1, 0.0f);
    EXPECT_LE(ai.t1, ai.coinTime);
  }

  // A floor with one sell way: the cookie-monster way is walked as the display way.
  WorldTileStatus oneSellWay;
  oneSellWay.wayWork = {10.0f};
  oneSellWay.waySell = {6.0f};
  AIStatus monster(0, 0, 1, 1);
  monster.startSimulation(3, 1, oneSellWay, shared);
  EXPECT_FLOAT_EQ(monster.distance, 16.0f);

  // No ways measured: the distance stays as it was.
  AIStatus unmeasured(0, 0, 1, 0);
  unmeasured.distance = 8.0f;
  unmeasured.startSimulation(3, 1, WorldTileStatus{}, shared);
  EXPECT_FLOAT_EQ(unmeasured.distance, 8.0f);
}

TEST_F(Trip, AnOrdinaryTripDeliversItsCapacityInGoodsWhateverTheItemValue) {
  for (int itemValue : {0, 1, 3}) {
    AIStatus ai = worker(4, 20.0f);
    ai.capacity(3, 1, shared);
    ai.coinTime = 10.0f;
    ai.setItemValue(itemValue);
    // A step of 0.2 takes t1 to 10.1, past the 10 s trip; the 0.1 left over is carried into the
    // next trip.
    ai.t1 = 9.9f;
    // Starts at -1 to show that simulate() sets the count even when there is no gem.
    int gems = -1;
    EXPECT_EQ(ai.simulate(0.2f, gems), 6) << "item value " << itemValue;
    EXPECT_EQ(gems, 0);
    EXPECT_NEAR(ai.t1, 0.1f, 1e-5f);
    EXPECT_EQ(ai.simulate(0.2f, gems), 0) << "the next trip has only begun";
  }
}

TEST_F(Trip, AGemIsReportedWhenFoundAndItsTripDeliversOneGoodLess) {
  AIStatus ai = worker(1, 20.0f);  // coinTime 10
  ai.capacity(3, 0, shared);
  ai.speed(shared);
  // Set after capacity() and speed(), so that neither can replace the interval chosen here.
  ai.gemTime = 4.0f;
  ai.t1 = 0.0f;
  // The first step brings t2 to 4.1, past the interval of 4, while t1 is only at 0.2: a gem but no
  // delivery.
  ai.t2 = 3.9f;
  int gems = 0;
  EXPECT_EQ(ai.simulate(0.2f, gems), 0);
  EXPECT_EQ(gems, 1);
  EXPECT_TRUE(ai.gemFound);
  EXPECT_NEAR(ai.t2, 0.1f, 1e-5f);
  // The next step ends the trip at 10.05, with 3 - 1 = 2 goods.
  ai.t1 = 9.95f;
  EXPECT_EQ(ai.simulate(0.1f, gems), 2);
  EXPECT_EQ(gems, 0) << "the gem was counted when found, not again on delivery";
  EXPECT_FALSE(ai.gemFound);
}

TEST_F(Trip, AGemIntervalOfZeroOrInfinityNeverFindsAGem) {
  for (float interval : {0.0f, std::numeric_limits<float>::infinity()}) {
    AIStatus ai = worker(1, 20.0f);
    ai.capacity(3, 0, shared);
    ai.speed(shared);
    ai.gemTime = interval;
    // Far beyond any ordinary interval, so a plain comparison of t2 with an interval of 0 would
    // report a gem at once.
    ai.t2 = 1e6f;
    int gems = 0;
    int delivered = 0;
    for (int i = 0; i < 1000; ++i) {
      delivered += ai.simulate(0.02f, gems);
      EXPECT_EQ(gems, 0) << "interval " << interval;
    }
    EXPECT_EQ(delivered, 6) << "two whole trips in 20 s";
  }
}

TEST_F(Trip, NoClimbingSpeedMakesTheTripTimeless) {
  shared.minClimbSpeed = 0.0f;
  shared.gemProbability = 0.5f;
  AIStatus ai = worker(1, 20.0f);
  ai.capacity(2, 0, shared);
  ai.speed(shared);
  ai.virtualLaddedCalcTime(ai.climbSpeed(shared), shared);
  EXPECT_EQ(ai.ladderTime, 0.0f);
  // Trip time 10 s with no ladder time added, over 2 goods x 0.5.
  EXPECT_FLOAT_EQ(ai.gemTime, 10.0f) << "the whole trip over the gem chance per good";
}

}  // namespace
}  // namespace bakery
