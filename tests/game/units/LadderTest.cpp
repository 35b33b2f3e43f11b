#include <vector>

#include <gtest/gtest.h>

#include "game/units/GameInputSO.h"
#include "game/units/IElevatorPlatform.h"
#include "game/units/ILadder.h"
#include "game/units/LadderTicket.h"
#include "game/units/Player.h"
#include "tests/game/units/UnitFixture.h"

namespace bakery::testing {
namespace {

class FakePlatform : public plat::Component, public IElevatorPlatform {
 public:
  void assign(plat::Transform& r) override { rider = &r; }
  plat::Transform* rider = nullptr;
};

// A straight ladder (or elevator shaft) from height 0 to `top`, stepped off forward.
class FakeLadder : public plat::Component, public ILadder {
 public:
  float top = 2.0f;
  bool isElevator = false;
  FakePlatform* platform = nullptr;
  int idles = 0;

  bool ascend(LadderTicket& t, float dt, const glm::vec3&, bool& changed) override {
    changed = false;
    const float speed = isElevator ? 2.0f : t.speed;
    plat::Transform& u = t.unit->transform();
    glm::vec3 p = u.position();
    p.y += static_cast<float>(t.direction) * speed * dt;
    u.setPosition(p);
    return t.direction > 0 ? p.y >= top : p.y <= 0.0f;
  }
  void idle(LadderTicket&) override { ++idles; }
  glm::vec3 exitParams(bool, float& distance) override {
    distance = 0.5f;
    return {0, 0, 1};
  }
  IElevatorPlatform* retrievePlatform() override { return isElevator ? platform : nullptr; }
  bool elevator() const override { return isElevator; }
};

class LadderTest : public UnitFixture {
 protected:
  LadderTest() {
    ground(0, 0, 20, 20);
    ladder_ = &scene_.createObject("Ladder").addComponent<FakeLadder>();
  }
  FakeLadder* ladder_;
  std::vector<bool> notes_;
};

TEST_F(LadderTest, GlidesOnClimbsFreezesWithoutInputAndGlidesOff) {
  Unit& u = unit({0, 0, 0}, 2.0f, [&](Unit& n) {
    n.ladderNotification = GameAction<bool>::call([&](bool on) { notes_.push_back(on); });
  });
  plat::Animator& anim = animate(u);
  ASSERT_TRUE(u.aligned({0, 0, 1}, 0.5f));
  u.enterLadder(*ladder_, 1, {0, 0, 1}, {0, 0, 1});
  EXPECT_EQ(notes_, std::vector<bool>{true});
  EXPECT_TRUE(u.usingLadder());
  EXPECT_FALSE(u.aligned({0, 0, 1}, 0.5f)) << "one ladder at a time";
  EXPECT_FALSE(u.body()->detectCollisions());
  steps(5);
  EXPECT_FALSE(u.climbing()) << "still gliding on";
  steps(6);
  EXPECT_TRUE(u.climbing());
  EXPECT_NEAR(glm::length(u.transform().position() - glm::vec3(0, 0, 1)), 0.0f, 1e-4f);
  EXPECT_TRUE(anim.getBool("ClimbUp"));
  EXPECT_FLOAT_EQ(anim.speed(), Unit::kClimbAnimSpeed);
  steps(7);  // no input: the pose freezes after 0.1 s
  EXPECT_FLOAT_EQ(anim.speed(), 0.0f);
  EXPECT_GT(ladder_->idles, 0);
  EXPECT_NEAR(u.transform().position().y, 0.0f, 1e-4f);

  u.startMoving();
  EXPECT_FLOAT_EQ(anim.speed(), Unit::kClimbAnimSpeed);
  while (u.climbing() && u.transform().position().y < 3.0f) steps(1);
  EXPECT_FALSE(u.climbing()) << "the top ends the climb";
  EXPECT_FALSE(anim.getBool("ClimbUp"));
  EXPECT_TRUE(u.usingLadder()) << "gliding off";
  steps(12);
  EXPECT_FALSE(u.usingLadder());
  EXPECT_TRUE(u.body()->detectCollisions());
  EXPECT_EQ(notes_, (std::vector<bool>{true, false}));
  EXPECT_NEAR(u.transform().position().z, 1.5f, 1e-3f);
  EXPECT_NEAR(u.transform().position().y, 2.0f, 0.05f);
}

TEST_F(LadderTest, AJumpingUnitDoesNotTakeTheLadder) {
  Unit& u = unit({0, 0, 0});
  steps(1);
  u.jump();
  u.enterLadder(*ladder_, 1, {0, 0, 1}, {0, 0, 1});
  EXPECT_FALSE(u.usingLadder());
}

TEST_F(LadderTest, AWorldShiftDuringTheGlideIsFollowed) {
  Unit& u = unit({0, 0, 0});
  u.enterLadder(*ladder_, 1, {0, 0, 1}, {0, 0, 1});
  steps(3);
  u.worldMoved(-6.5f);
  u.transform().setPosition(u.transform().position() + glm::vec3(-6.5f, 0, 0));
  steps(10);
  EXPECT_NEAR(u.transform().position().x, -6.5f, 1e-4f);
  EXPECT_NEAR(u.transform().position().z, 1.0f, 1e-4f);
}

TEST_F(LadderTest, ALadderThatVanishesLetsTheUnitGo) {
  Unit& u = unit({0, 0, 0});
  u.enterLadder(*ladder_, 1, {0, 0, 1}, {0, 0, 1});
  steps(12);
  ASSERT_TRUE(u.climbing());
  scene_.destroy(ladder_->gameObject());
  steps(2);
  EXPECT_FALSE(u.usingLadder());
  EXPECT_TRUE(u.body()->detectCollisions());
}

TEST_F(LadderTest, ThePlayerLosesTheStickOnAnElevatorUntilTheRideEnds) {
  ladder_->isElevator = true;
  ladder_->platform = &scene_.createObject("Platform").addComponent<FakePlatform>();
  GameInputSO input;
  std::vector<bool> enabled;
  input.enabler = [&](bool on) { enabled.push_back(on); };
  Player& p = unit<Player>(
      {0, 0, 0}, 2.0f, [&](Player& n) { n.inputController = &input; }, false);
  plat::Animator& anim = animate(p);
  p.startMoving();
  p.enterLadder(*ladder_, 1, {0, 0, 1}, {0, 0, 1});
  steps(11);
  ASSERT_TRUE(p.climbing());
  EXPECT_EQ(ladder_->platform->rider, &p.transform());
  EXPECT_EQ(enabled, std::vector<bool>{false});
  p.stopMoving();  // no input: an elevator keeps riding
  p.elevatorEnabled();
  EXPECT_FLOAT_EQ(anim.speed(), 1.0f);
  EXPECT_FALSE(anim.getBool("ClimbUp"));
  while (p.climbing() && p.transform().position().y < 3.0f) steps(1);
  steps(12);
  EXPECT_FALSE(p.usingLadder());
  EXPECT_EQ(enabled, (std::vector<bool>{false, true}));
  EXPECT_FALSE(p.moving()) << "the ride's end leaves the player standing";
}

}  // namespace
}  // namespace bakery::testing
