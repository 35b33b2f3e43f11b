#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/records/AIShared.h"
#include "game/records/AIStatus.h"
#include "game/units/AIUnit.h"
#include "game/units/Way.h"
#include "game/units/WayPoint.h"
#include "platform/base/Random.h"
#include "platform/base/Vectors.h"
#include "tests/game/units/FakeCarryStack.h"
#include "tests/game/units/UnitFixture.h"

namespace bakery::testing {
namespace {

// A floor's worth of ways on a 40 x 40 ground: an enter way from the left, a work loop, a sell
// way of five points out to the right and back, and an idle place behind.
class AIUnitTest : public UnitFixture {
 protected:
  AIUnitTest() {
    ground(0, 0, 40, 40);
    shared_.random = &random_;
    record_ = AIStatus(0, 0, 1, 0);
    record_.distance = 20.0f;
  }

  Way& way(const std::string& name, std::vector<glm::vec3> points) {
    plat::GameObject& o = scene_.createObject(name);
    Way& w = o.addComponent<Way>();
    for (size_t i = 0; i < points.size(); ++i) {
      plat::GameObject& p = scene_.createObject(name + std::to_string(i), &o.transform());
      p.transform().setPosition(points[i]);
      w.loopPoints.emplace_back(&p.addComponent<WayPoint>());
    }
    return w;
  }
  WayPoint& place(const glm::vec3& at, float yaw) {
    plat::GameObject& p = scene_.createObject("Idle");
    p.transform().setPosition(at);
    p.transform().setLocalEulerAngles({0, yaw, 0});
    return p.addComponent<WayPoint>();
  }
  // A pooled body: standing, not ticked, until it starts working.
  AIUnit& body() {
    AIUnit& u = unit<AIUnit>({-6, 0, 0}, 2.0f, {}, false);
    stack_ = &u.gameObject().addComponent<FakeCarryStack>();
    u.collector.reset(stack_);
    return u;
  }
  WorkerPost post() {
    WorkerPost p;
    p.enter = &enter_;
    p.work = &work_;
    p.sell = &sell_;
    p.name = "Ann";
    p.itemValue = 3;
    p.shared = &shared_;
    return p;
  }
  void walkTo(AIUnit& u, Way& w, int maxSteps = 2000) {
    for (int i = 0; i < maxSteps && u.currentWay() != &w; ++i) steps(1);
  }

  Way& enter_ = way("E", {{-6, 0, 0}, {-4, 0, 0}, {-2, 0, 0}});
  Way& work_ = way("W", {{0, 0, 0}, {2, 0, 0}});
  Way& sell_ = way("S", {{2, 0, 0}, {5, 0, 0}, {5, 0, 3}, {3, 0, 3}, {1, 0, 1}});
  WayPoint& idle_ = place({-3, 0, 5}, 90.0f);
  plat::Random random_{7};
  AIShared shared_;
  AIStatus record_;
  FakeCarryStack* stack_ = nullptr;
};

TEST_F(AIUnitTest, StartsWorkingOnItsRecordAtTheRecordsPace) {
  AIUnit& u = body();
  record_.level = 6;
  u.startWorking(record_, post(), false, 0.0f);
  EXPECT_EQ(record_.unit.get(), &u);
  EXPECT_EQ(record_.itemValue, 3);
  EXPECT_FALSE(u.sleeping());
  EXPECT_TRUE(movers_.isRegistered(u));
  EXPECT_FLOAT_EQ(u.walkSpeed, 2.2f);  // 2 x (100 + 5 x 2) / 100
  EXPECT_EQ(u.currentWay(), &enter_);
  walkTo(u, work_);
  EXPECT_EQ(u.currentWay(), &work_) << "in along the enter way, then the loop";
}

TEST_F(AIUnitTest, ASoftRestWaitsForTheStackToEmptyAndNeverStartsOnTheEnterWay) {
  AIUnit& u = body();
  u.startWorking(record_, post(), false, 0.0f);
  stack_->items = 2;
  u.goIdle(&idle_, "Sit", false);
  steps(10);
  EXPECT_FALSE(u.idle()) << "on the enter way it does not rest";
  walkTo(u, work_);
  seconds(2.0f);
  EXPECT_FALSE(u.idle()) << "goods still carried: it works on";
  stack_->items = 0;
  seconds(0.1f);
  EXPECT_TRUE(u.idle());
  EXPECT_FALSE(stack_->stackEnabled()) << "resting workers pick nothing up";
  seconds(6.0f);
  EXPECT_FALSE(u.moving());
  EXPECT_TRUE(u.waiting());
  EXPECT_LT(plat::math::horizontalDistance(u.transform().position(), idle_.position()), 0.3f);
}

TEST_F(AIUnitTest, BackToWorkLeavesTheRestAlongTheSellWayFromItsFifthPoint) {
  AIUnit& u = body();
  u.startWorking(record_, post(), false, 0.0f);
  u.goIdle(&idle_, "Sit", true);
  EXPECT_TRUE(u.idle());
  EXPECT_EQ(u.transform().position(), idle_.position());
  u.goBackToWork();
  EXPECT_FALSE(u.idle());
  EXPECT_EQ(u.idlePoint(), nullptr);
  EXPECT_TRUE(u.moving());
  EXPECT_TRUE(stack_->stackEnabled());
  EXPECT_EQ(u.currentWay(), &sell_);
  EXPECT_EQ(u.wayPoint(), AIUnit::kRestartWorkPoint);
  walkTo(u, work_);
  EXPECT_EQ(u.currentWay(), &work_);
}

TEST_F(AIUnitTest, BackToWorkOfAWorkingBodyOnlyForgetsTheIdlePlace) {
  AIUnit& u = body();
  u.startWorking(record_, post(), false, 0.0f);
  walkTo(u, work_);
  u.goIdle(&idle_, "Idle", false);
  u.goBackToWork();
  EXPECT_EQ(u.idlePoint(), nullptr);
  EXPECT_EQ(u.currentWay(), &work_);
  seconds(3.0f);
  EXPECT_FALSE(u.idle());
}

TEST_F(AIUnitTest, RecyclingABodyThatIsPoppingInCancelsThePopIn) {
  AIUnit& u = body();
  u.startWorking(record_, post(), false, 1.0f);
  EXPECT_TRUE(u.poppingIn());
  EXPECT_EQ(u.transform().localScale(), glm::vec3(0.0f));
  AIStatus other(1, 0, 1, 0);
  u.recycle(other, post(), false);
  EXPECT_FALSE(u.poppingIn());
  EXPECT_EQ(u.transform().localScale(), glm::vec3(1.0f));
  EXPECT_EQ(record_.unit.get(), nullptr) << "the old record is back to the simulation";
  EXPECT_EQ(other.unit.get(), &u);
  u.stopMoving();
  seconds(2.0f);
  EXPECT_FALSE(u.moving()) << "no late pop-in sets it walking";
  EXPECT_EQ(u.transform().localScale(), glm::vec3(1.0f));
}

TEST_F(AIUnitTest, GoingToSleepOrBackToTheHutDuringAPopInRestoresTheScale) {
  for (bool sleep : {true, false}) {
    AIUnit& u = body();
    u.startWorking(record_, post(), false, 1.0f);
    if (sleep)
      u.goToSleep();
    else
      u.returnToContainer();
    EXPECT_FALSE(u.poppingIn());
    EXPECT_EQ(u.transform().localScale(), glm::vec3(1.0f)) << (sleep ? "asleep" : "in the hut");
    EXPECT_TRUE(u.sleeping());
    EXPECT_EQ(record_.unit.get(), nullptr);
    EXPECT_FALSE(movers_.isRegistered(u));
  }
}

TEST_F(AIUnitTest, AnIdleRecordTakenOverStandsUntilCalledBack) {
  // A sleeping body, and one walking its ways: neither walks off with an idle record.
  for (bool walking : {false, true}) {
    AIUnit& u = body();
    if (walking) {
      u.startWorking(record_, post(), false, 0.0f);
      seconds(0.5f);
    }
    AIStatus resting(1, 0, 1, 0);
    resting.idle = true;
    u.recycle(resting, post(), false);
    seconds(2.0f);
    EXPECT_FALSE(u.moving()) << (walking ? "walking body" : "sleeping body");
    EXPECT_TRUE(u.idle());
    u.goIdle(&idle_, "Sit", true);
    EXPECT_EQ(u.transform().position(), idle_.position());
    u.goBackToWork();
    EXPECT_TRUE(u.moving());
  }
}

TEST_F(AIUnitTest, AStartOverAGapFindsGroundOrFallsBackToAWayPoint) {
  // Ground under the work loop only: the sell way's second half hangs over nothing.
  Way& overGap = way("Gap", {{30, 0, 30}, {34, 0, 30}, {34, 0, 34}, {30, 0, 34}});
  WorkerPost p = post();
  p.sell = &overGap;
  for (int i = 0; i < 10; ++i) {
    AIUnit& u = body();
    u.startWorking(record_, p, true, 0.0f);
    EXPECT_LT(std::abs(u.transform().position().x), 20.5f) << "it stands on the ground";
  }
  // No ground under any way: after its tries it stands on the chosen point.
  WorkerPost none = post();
  none.work = none.sell = &overGap;
  AIUnit& u = body();
  u.startWorking(record_, none, true, 0.0f);
  const glm::vec3 at = u.transform().position();
  bool onPoint = false;
  for (const glm::vec3& q : overGap.getPoints()) onPoint |= glm::length(q - at) < 1e-4f;
  EXPECT_TRUE(onPoint);
  EXPECT_TRUE(u.hasTarget());
}

}  // namespace
}  // namespace bakery::testing
