/*
 * Drives a Unit through a physics scene tick by tick and checks where it ends, what its animator
 * flags say and whom it notifies. The movement cases share a pattern: build ground and obstacles,
 * make a unit, give it an order such as walk(), jump() or collect(), run steps() or seconds(),
 * then read the unit back. A tick is 0.02 s, and many counts and tolerances rest on that: a speed
 * of 2 covers 0.04 a tick. Further cases cover the listeners registered with a unit and the order
 * in which they are called.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "game/signals/VariableObjectSO.h"
#include "game/units/IReset.h"
#include "game/units/IUpgrade.h"
#include "game/units/JumpTrigger.h"
#include "tests/game/units/FakeCarryStack.h"
#include "tests/game/units/UnitFixture.h"

namespace bakery::testing {
namespace {

using UnitMoveTest = UnitFixture;

// The heading and the order to move are separate calls: a unit that a wall has stopped still
// reports moving().
void walk(Unit& u, glm::vec2 dir) {
  u.moveTowards(dir);
  u.startMoving();
}

TEST_F(UnitMoveTest, WalksAtItsSpeedFacingTheDirection) {
  ground(0, 0, 20, 20);
  Unit& u = unit({0, 0, 0}, 2.0f);
  plat::Animator& anim = animate(u);
  walk(u, {1, 0});
  seconds(1.0f);
  const glm::vec3 p = u.transform().position();
  // 50 ticks at speed 2 make 2.0; the slack of 0.05 is a little more than one tick's 0.04.
  EXPECT_NEAR(p.x, 2.0f, 0.05f);
  EXPECT_NEAR(p.z, 0.0f, 1e-3f);
  EXPECT_NEAR(p.y, 0.0f, 0.02f);
  EXPECT_NEAR(u.transform().forward().x, 1.0f, 1e-4f);
  EXPECT_TRUE(anim.getBool("Walk"));
  u.stopMoving();
  steps(5);
  EXPECT_FALSE(anim.getBool("Walk"));
  // Five more ticks of walking would add 0.2, so a slack of 0.05 shows that it really halted.
  EXPECT_NEAR(u.transform().position().x, p.x, 0.05f);
}

// What free movement does at obstacles and ledges: each case walks for two seconds.
TEST_F(UnitMoveTest, WallsAndLedgesOnASmallFixture) {
  struct Case {
    const char* name;
    glm::vec2 dir;
    // A lambda without captures converts to this plain function pointer, so a case reaches the
    // scene only through the fixture it is handed.
    void (*build)(UnitFixture&);
    glm::vec2 xRange, zRange;  // where the unit ends
    float y;
    bool walkAnim;
  } cases[] = {
      {"wall straight ahead stops",
       {0, 1},
       [](UnitFixture& f) {
         f.ground(0, 0, 20, 20);
         f.wall({0, 1, 2}, {8, 2, 0.4f});  // face at z = 1.8
       },
       {-0.01f, 0.01f},
       {1.25f, 1.36f},
       0.0f,
       false},
      {"diagonal slides along the free axis",
       {0.7071f, 0.7071f},
       [](UnitFixture& f) {
         // If the wall takes only the z part of the motion, x still gets 0.7071 x 2 x 2 s = 2.83.
         // The upper bound of 3.8 stays below the 4.0 of an unhindered walk straight along x.
         f.ground(0, 0, 20, 20);
         f.wall({0, 1, 2}, {8, 2, 0.4f});
       },
       {2.5f, 3.8f},
       {1.35f, 1.45f},
       0.0f,
       true},
      {"diagonal into a corner stops",
       {0.7071f, 0.7071f},
       [](UnitFixture& f) {
         f.ground(0, 0, 20, 20);
         f.wall({0, 1, 2}, {8, 2, 0.4f});
         f.wall({1.5f, 1, 0}, {0.4f, 2, 8});  // face at x = 1.3
       },
       {0.7f, 1.0f},
       {0.7f, 1.45f},
       0.0f,
       false},
      {"ledge deeper than the fall limit blocks",
       {1, 0},
       [](UnitFixture& f) {
         f.ground(0, 0, 2, 20);         // edge at x = 1
         // Reaches from x = 1 to 9, so the two floors meet edge to edge. The next case has the
         // same layout and differs only in the depth of the drop.
         f.ground(5, 0, 8, 20, -1.0f);  // 1.0 down: beyond the probe
       },
       {0.6f, 0.71f},
       {-0.01f, 0.01f},
       0.0f,
       false},
      {"lower floor within the limit is reached",
       {1, 0},
       [](UnitFixture& f) {
         f.ground(0, 0, 2, 20);
         f.ground(5, 0, 8, 20, -0.5f);
       },
       {3.5f, 4.2f},
       {-0.01f, 0.01f},
       -0.5f,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The object named "Move" has to survive from round to round; the rest of the last case is
    // destroyed, and a step runs before the next scene is built.
    for (auto& o : scene_.objects())
      if (o->name() != "Move") scene_.destroy(*o);
    steps(1);
    c.build(*this);
    Unit& u = unit({0, 0, 0}, 2.0f);
    plat::Animator& anim = animate(u);
    walk(u, c.dir);
    seconds(2.0f);
    const glm::vec3 p = u.transform().position();
    EXPECT_GE(p.x, c.xRange.x);
    EXPECT_LE(p.x, c.xRange.y);
    EXPECT_GE(p.z, c.zRange.x);
    EXPECT_LE(p.z, c.zRange.y);
    EXPECT_NEAR(p.y, c.y, 0.03f);
    // The animation follows real progress, not the order: it is off for a unit held by a wall,
    // while moving() stays true.
    EXPECT_EQ(anim.getBool("Walk"), c.walkAnim);
    EXPECT_TRUE(u.moving()) << "a blocked move keeps the order to move";
    // The next round destroys this unit, so it is taken out of the movers first.
    movers_.unregisterMover(u);
  }
}

TEST_F(UnitMoveTest, StepsUpAtOnceAndSinksAQuarterOfTheGapPerTick) {
  ground(0, 0, 20, 20);
  // A centre at -0.35 and a height of 1 put the top at 0.15; along x the step runs from 2 to 4.
  box("Step", {3.0f, 0.15f - 0.5f, 0}, {2.0f, 1.0f, 4.0f}, Constants::layerGround);  // top 0.15
  Unit& u = unit({1.0f, 0, 0}, 2.0f);
  walk(u, {1, 0});
  float before = 0.0f;
  // At 0.04 a tick, 40 ticks cover 1.6, enough to get from x = 1 past the step's edge at 2. The
  // bound ends the loop if the unit never rises.
  int ticks = 0;
  while (u.transform().position().y < 0.1f && ticks++ < 40) steps(1);
  // The tick the probe reached the step the unit stood on it.
  EXPECT_NEAR(u.currentPosition().y, 0.15f, 1e-4f);
  EXPECT_LT(u.transform().position().x, 2.0f) << "taken before the body reached the step";

  // Walking off the far side: the height closes a quarter of the gap every tick.
  while (u.currentPosition().x < 4.0f - 0.3f - 0.08f) steps(1);
  before = u.currentPosition().y;
  ASSERT_NEAR(before, 0.15f, 1e-3f);
  for (int i = 0; i < 8; ++i) {
    steps(1);
    const float y = u.currentPosition().y;
    // Ticks without a change in height are skipped, so the sinking may begin a few ticks into the
    // loop.
    if (std::abs(y - before) < 1e-4f) continue;  // the probe had not crossed yet
    // From 0.15 the heights go 0.1125, 0.084, 0.063: each is three quarters of the last, since the
    // floor below is at 0.
    EXPECT_NEAR(y, before + (0.0f - before) * 0.25f, 0.006f);
    before = y;
  }
  // Takes at least two sinking ticks, as the first still leaves 0.1125.
  EXPECT_LT(before, 0.1f);
}

TEST_F(UnitMoveTest, ADirectionThatIsNotANumberIsLoggedAndGoesNowhere) {
  ground(0, 0, 20, 20);
  Unit& u = unit({0, 0, 0});
  const float nan = std::numeric_limits<float>::quiet_NaN();
  walk(u, {nan, 1.0f});
  steps(3);
  const glm::vec3 p = u.transform().position();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  // The other component is a valid 1.0, yet the unit must not move along it either.
  EXPECT_NEAR(glm::length(p), 0.0f, 0.01f);
  ASSERT_FALSE(lines_.empty());
  EXPECT_NE(lines_.back().find(u.gameObject().name() + " (nan"), std::string::npos)
      << lines_.back();
  // A zero direction stands still without a word.
  lines_.clear();
  walk(u, {0, 0});
  steps(3);
  EXPECT_TRUE(lines_.empty());
}

// A jump lasts 0.25 s, and its height is a quadratic Bezier curve with the control values 0, 2 and
// 0.5. Contacts and the carry stack are off while it lasts; landing gives both back.
TEST_F(UnitMoveTest, JumpFollowsTheCurveAndLandsHalfAStepHigher) {
  ground(0, 0, 20, 20);
  Unit& u = unit({0, 0, 0});
  FakeCarryStack& stack = u.gameObject().addComponent<FakeCarryStack>();
  u.collector.reset(&stack);
  plat::Animator& anim = animate(u);
  steps(2);
  u.jump();
  EXPECT_TRUE(u.jumping());
  EXPECT_FALSE(u.body()->detectCollisions());
  EXPECT_FALSE(stack.stackEnabled());
  EXPECT_TRUE(anim.getBool("Jump"));
  u.jump();  // ignored in the air
  float t = 0.0f;
  for (int i = 0; i < 12; ++i) {
    steps(1);
    t += 0.02f;
    // e is the share of the jump that has passed. After the first tick it is 0.02 x 4 = 0.08,
    // which gives a height of 0.298. After the twelfth it is 0.96 and the height 0.614, on the way
    // down from a peak near 1.14 to the final 0.5.
    const float e = std::min(t * 4.0f, 1.0f);
    const float expected = (1 - e) * (1 - e) * 0.0f + 2 * (1 - e) * e * 2.0f + e * e * 0.5f;
    EXPECT_NEAR(u.transform().position().y, expected, 1e-3f) << "tick " << i;
    EXPECT_TRUE(u.jumping());
  }
  steps(1);  // 0.26 s: landed
  EXPECT_FALSE(u.jumping());
  // The curve ends at 0.5 although the ground is at 0; the jump pad case shows a unit sinking back
  // afterwards.
  EXPECT_NEAR(u.currentPosition().y, 0.5f, 1e-4f);
  EXPECT_TRUE(u.body()->detectCollisions()) << "back in contacts";
  EXPECT_TRUE(stack.stackEnabled());
  EXPECT_FALSE(anim.getBool("Jump"));
}

// A reset has to undo what jump() switched off, because the landing that would do it never comes.
TEST_F(UnitMoveTest, ResetDuringAJumpGivesTheStackBack) {
  ground(0, 0, 20, 20);
  Unit& u = unit({0, 0, 0});
  FakeCarryStack& stack = u.gameObject().addComponent<FakeCarryStack>();
  u.collector.reset(&stack);
  steps(1);
  u.jump();
  steps(3);
  u.reset();
  EXPECT_FALSE(u.jumping());
  EXPECT_TRUE(stack.stackEnabled());
  EXPECT_TRUE(u.body()->detectCollisions());
  // A reset on the ground leaves a stack that was switched off elsewhere alone.
  stack.setStackEnabled(false);
  u.reset();
  EXPECT_FALSE(stack.stackEnabled());
}

TEST_F(UnitMoveTest, JumpPadLaunchesOnceUntilLanding) {
  ground(0, 0, 20, 20);
  // The second pad lies under the flight: no jump until the unit has landed beyond it.
  for (float x : {1.0f, 1.3f}) {
    // The pads span x 0.9 to 1.1 and 1.2 to 1.4. A jump of 13 ticks at 0.08 a tick carries the
    // unit about 1.04 forward, so one launched at the first pad passes over the second.
    plat::GameObject& pad = box("Pad", {x, 0.25f, 0}, {0.2f, 0.5f, 2.0f}, 0);
    pad.getComponent<plat::BoxCollider>()->setTrigger(true);
    pad.addComponent<JumpTrigger>();
  }
  int jumps = 0;
  Unit& u = unit({0, 0, 0}, 4.0f,
                 [&](Unit& n) { n.jumpNotification = GameAction<>::call([&] { ++jumps; }); });
  walk(u, {1, 0});
  int starts = 0;
  bool was = false;
  for (int i = 0; i < 100; ++i) {
    steps(1);
    // Counts the changes from ground to air. A relaunch in the very tick of landing would not show
    // here, as jumping() would read true both times, but it would raise jumps above the 13 ticks
    // that one jump of 0.25 s takes.
    if (u.jumping() && !was) ++starts;
    was = u.jumping();
  }
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(jumps, 13) << "the notification ticks with the jump";
  EXPECT_GT(u.transform().position().x, 6.0f) << "the jump carried on over the ground";
  EXPECT_NEAR(u.transform().position().y, 0.0f, 0.01f) << "and sank back onto it";
}

TEST_F(UnitMoveTest, UpgradersHearTheLevelAndResettersRunLastFirst) {
  struct Up : IUpgrade {
    std::vector<int> seen;
    void upgrade(int level) override { seen.push_back(level); }
  } a, b;
  std::vector<char> order;
  struct Re : IReset {
    Re(std::vector<char>& o, char n) : order(&o), name(n) {}
    std::vector<char>* order;
    char name;
    void reset() override { order->push_back(name); }
  } r1(order, '1'), r2(order, '2');
  Unit& u = unit({0, 0, 0});
  u.registerUpgrader(a);
  EXPECT_TRUE(a.seen.empty()) << "no level yet";
  u.upgrade(3);
  u.registerUpgrader(b);  // a late joiner hears the last level at once
  EXPECT_EQ(a.seen, std::vector<int>{3});
  EXPECT_EQ(b.seen, std::vector<int>{3});
  u.unregisterUpgrader(a);
  u.upgrade(4);
  EXPECT_EQ(a.seen.size(), 1u);
  EXPECT_EQ(b.seen.back(), 4);
  u.registerReset(r1);
  u.registerReset(r2);
  u.reset();
  EXPECT_EQ(order, (std::vector<char>{'2', '1'}));
}

TEST_F(UnitMoveTest, AResetterThatRemovesOthersMidResetCallsEachOneAtMostOnce) {
  // Resetters a, b, c registered in that order are told c, b, a. `who` removes `gone` in its
  // reset; `first` and `then` are the orders of that reset and of the next.
  struct Case {
    char who;
    std::string gone;
    std::string first, then;
  };
  // With 'c' removing "a", c runs first, so a is dropped before its turn and only b follows. With
  // 'b' removing "c", c has already run, so the loss shows only in the next reset.
  const Case cases[] = {
      {'c', "a", "cb", "cb"},  {'c', "b", "ca", "ca"}, {'c', "ab", "c", "c"},
      {'c', "c", "cba", "ba"}, {'b', "a", "cb", "cb"}, {'b', "c", "cba", "ba"},
      {'a', "bc", "cba", "a"},
  };
  for (const Case& k : cases) {
    Unit& u = unit({0, 0, 0});
    std::string order;
    struct Re : IReset {
      std::string* order = nullptr;
      char name = 0;
      std::function<void()> then;
      void reset() override {
        *order += name;
        // Emptied before it is called, so the removal happens in the first reset alone and the
        // second shows what the list has become.
        if (then) std::exchange(then, {})();
      }
    } r[3];
    for (int i = 0; i < 3; ++i) {
      r[i].order = &order;
      r[i].name = static_cast<char>('a' + i);
      u.registerReset(r[i]);
    }
    r[k.who - 'a'].then = [&] {
      for (char g : k.gone) u.unregisterReset(r[g - 'a']);
    };
    u.reset();
    EXPECT_EQ(order, k.first) << k.who << " removes " << k.gone;
    order.clear();
    u.reset();
    EXPECT_EQ(order, k.then) << k.who << " removes " << k.gone << ", the next reset";
    // r ends with this round while the unit stays in the scene, so the unit must not keep pointers
    // into it. Those removed during the reset are unregistered a second time here.
    for (Re& x : r) u.unregisterReset(x);
  }
}

TEST_F(UnitMoveTest, DigShowsTheToolForAQuarterSecondOnlyWhenEffectsAreOn) {
  ground(0, 0, 20, 20);
  VariableObjectSO tool;
  tool.prefab = plat::Template(
      "Spoon", [](plat::Scene& s) -> plat::GameObject& { return s.createObject("Spoon"); });
  // The hand and the tool are set in the callback because the tool instance is expected as soon as
  // unit() returns.
  Unit& u = unit({0, 0, 0}, 2.0f, [&](Unit& n) {
    n.toolContainer.reset(&scene_.createObject("Hand", &n.transform()));
    n.workTool = &tool;
  });
  plat::Animator& anim = animate(u);
  ASSERT_NE(u.toolInstance(), nullptr);
  EXPECT_FALSE(u.toolInstance()->activeSelf()) << "made hidden";
  u.collect();
  EXPECT_TRUE(anim.getBool("Dig"));
  EXPECT_TRUE(u.toolInstance()->activeSelf());
  // 12 ticks are 0.24 s, just short of the quarter second; the thirteenth passes it.
  steps(12);
  EXPECT_TRUE(anim.getBool("Dig"));
  steps(1);
  EXPECT_FALSE(anim.getBool("Dig"));
  EXPECT_FALSE(u.toolInstance()->activeSelf());
  u.setApplyEffects(false);
  u.collect();
  EXPECT_FALSE(anim.getBool("Dig")) << "off screen: no dig";
}

}  // namespace
}  // namespace bakery::testing
