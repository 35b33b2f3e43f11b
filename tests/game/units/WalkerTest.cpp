/*
 * Walks a Walker round small ways on a flat floor and compares the turns it takes with the
 * expected route. way() builds a Way from positions, walker() hands over an enter, a work and a
 * sell way, and TracingWalker notes each turn, so a test can run for some seconds and then read
 * the route as text. A full stack sends the walker from the work way to the sell way, and an
 * emptied one lets it return. The last case checks WayManager on its own: which way a number
 * selects and how long the ways are.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/units/Walker.h"
#include "game/units/Way.h"
#include "game/units/WayManager.h"
#include "game/units/WayPoint.h"
#include "tests/game/units/FakeCarryStack.h"
#include "tests/game/units/UnitFixture.h"

namespace bakery::testing {
namespace {

// A walker that writes down every point it turns at, as "way:index".
class TracingWalker : public Walker {
 public:
  std::vector<std::string> turns;

 protected:
  // The walker already has its next target when this is called, so the entry names where it is
  // heading: reaching W:1 writes W:2.
  void turnReached() override {
    turns.push_back(currentWay()->gameObject().name() + ":" + std::to_string(wayPoint()));
  }
};

// Lets the walker pass over any point of this type; way<SkippablePoint>() makes a whole way of
// them.
class SkippablePoint : public WayPoint {
 public:
  bool canSkip() const override { return true; }
};

class WalkerTest : public UnitFixture {
 protected:
  WalkerTest() { ground(0, 0, 40, 40); }

  template <class P = WayPoint>
  Way& way(const std::string& name, std::vector<glm::vec3> points) {
    plat::GameObject& o = scene_.createObject(name);
    Way& w = o.addComponent<Way>();
    for (size_t i = 0; i < points.size(); ++i) {
      // Points are children of the way, so moving the way's object carries them along, which the
      // world shift case relies on.
      plat::GameObject& p = scene_.createObject(name + std::to_string(i), &o.transform());
      p.transform().setPosition(points[i]);
      w.loopPoints.emplace_back(&p.addComponent<P>());
    }
    return w;
  }
  TracingWalker& walker(Way& we, Way& ww, Way& ws, int point = -1) {
    TracingWalker& w = unit<TracingWalker>({0, 0, 0}, 2.0f);
    w.setWay(&we, &ww, &ws);
    // Puts the walker on that point of the enter way, heading for the one after it; -1 skips this.
    if (point >= 0) w.setPoint(point);
    w.startMoving();
    return w;
  }
  static std::vector<std::string> first(const std::vector<std::string>& v, size_t n) {
    // Clamped, so a route that came out too short fails the comparison instead of reading past the
    // end.
    return {v.begin(), v.begin() + static_cast<long>(std::min(n, v.size()))};
  }
};

TEST_F(WalkerTest, FollowsTheEnterWayThenLoopsTheWorkWay) {
  Way& enter = way("E", {{-4, 0, 0}, {-2, 0, 0}});
  Way& work = way("W", {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}});
  Way& sell = way("S", {{0, 0, -2}});
  TracingWalker& w = walker(enter, work, sell, 0);
  EXPECT_EQ(w.transform().position(), glm::vec3(-4, 0, 0));
  // 12 s at speed 2 are 24 units; the seventh turn is due after about 15.
  seconds(12.0f);
  // Each entry is the next target: after the enter way's second point comes the work loop.
  EXPECT_EQ(first(w.turns, 7),
            (std::vector<std::string>{"W:0", "W:1", "W:2", "W:0", "W:1", "W:2", "W:0"}));
  // It passed every corner within the turn distance.
  EXPECT_LT(glm::length(w.transform().position() - glm::vec3(1, 0, 1)), 2.0f);
}

TEST_F(WalkerTest, ReachesAPointWhenItsDistanceGrowsAgain) {
  Way& work = way("W", {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}});
  TracingWalker& w = unit<TracingWalker>({0, 0, 0}, 2.0f);
  // Starts on point 0 with (4, 0, 0) as the target. The heading set below passes that point 4 x
  // 0.243 = 0.97 to the side, so it has to count by the distance growing again.
  w.place(&work, 0);
  w.startMoving();
  // Knocked off its line: it walks past (4, 0, 0) a metre to the side.
  w.moveTowards({0.97f, 0.243f});
  while (w.turns.empty() && w.transform().position().x < 8.0f) steps(1);
  ASSERT_EQ(w.turns, std::vector<std::string>{"W:2"});
  // The closest it came was at x = 3.76: the point counts as soon as it is left behind.
  EXPECT_GT(w.transform().position().x, 3.76f);
  EXPECT_LT(w.transform().position().x, 3.9f);
  EXPECT_GT(glm::length(w.transform().position() - glm::vec3(4, 0, 0)), 0.25f);
}

TEST_F(WalkerTest, SellsUntilTheStackEmptiesThenReturnsToItsWorkPoint) {
  Way& work = way("W", {{0, 0, 0}, {3, 0, 0}, {3, 0, 3}, {0, 0, 3}});
  Way& sell = way("S", {{3, 0, 0}, {3, 0, -3}});
  TracingWalker& w = walker(work, work, sell, 0);
  FakeCarryStack& stack = w.gameObject().addComponent<FakeCarryStack>();
  w.collector.reset(&stack);
  while (w.wayPoint() != 2) steps(1);  // heading for (3, 0, 3)
  stack.full = true;
  w.packIsFull();
  EXPECT_EQ(w.currentWay(), &sell);
  // The work target is kept while the walker sells, so it can rejoin the loop at W:2.
  EXPECT_EQ(w.workWayPoint(), 2);
  w.turns.clear();
  seconds(7.0f);
  // Still full at the end of the sell way: round again.
  EXPECT_EQ(first(w.turns, 3), (std::vector<std::string>{"S:1", "S:0", "S:1"}));
  stack.full = false;
  w.turns.clear();
  while (w.currentWay() == &sell) steps(1);
  EXPECT_EQ(w.turns.back(), "W:2") << "back where it left the loop";
}

TEST_F(WalkerTest, AStillFullStackRoundsTheSellWayItHasNow) {
  Way& work = way("W", {{0, 0, 0}, {3, 0, 0}});
  Way& monster = way("M", {{3, 0, 0}, {3, 0, -3}});
  Way& display = way("D", {{3, 0, 0}, {6, 0, 0}});
  TracingWalker& w = walker(work, work, monster, 0);
  FakeCarryStack& stack = w.gameObject().addComponent<FakeCarryStack>();
  w.collector.reset(&stack);
  stack.full = true;
  w.packIsFull();
  // Switched back to the display while on its way to the monster.
  w.setWaySell(&display);
  // The round under way is finished on the old way: reaching M:0 leads to M:1, and reaching M:1
  // picks the sell way afresh, which makes D:0 the second turn.
  w.turns.clear();
  seconds(8.0f);
  ASSERT_GE(w.turns.size(), 3u);
  EXPECT_EQ(w.turns[1], "D:0") << "the next round goes to the display, not the monster";
}

TEST_F(WalkerTest, APausedWalkerStopsAtTheNextPointAndGoesOnWhenResumed) {
  Way& work = way("W", {{0, 0, 0}, {3, 0, 0}, {3, 0, 3}});
  TracingWalker& w = walker(work, work, work, 0);
  steps(5);
  w.pause();
  // 6 units of walking would take it well past (3, 0, 0), so standing there shows that the pause
  // held.
  seconds(3.0f);
  EXPECT_FALSE(w.moving());
  EXPECT_NEAR(glm::length(w.transform().position() - glm::vec3(3, 0, 0)), 0.0f, 0.3f);
  EXPECT_TRUE(w.turns.empty());
  w.resume();
  w.startMoving();
  seconds(0.2f);
  // The turn due at W:1 was held back by the pause and is made only now.
  EXPECT_EQ(w.turns, std::vector<std::string>{"W:2"});
}

TEST_F(WalkerTest, SkippingIsBoundedByTheWay) {
  // Every point may be skipped: the advance still ends, after one round.
  Way& work = way<SkippablePoint>("W", {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}});
  // If the search for a point that may not be skipped had no bound, it would go round this way
  // forever.
  TracingWalker& w = walker(work, work, work, 0);
  seconds(2.0f);
  EXPECT_FALSE(w.turns.empty());
  EXPECT_TRUE(w.hasTarget());
}

TEST_F(WalkerTest, AWayWithoutPointsLeavesTheWalkerStanding) {
  Way& empty = way("Empty", {});
  TracingWalker& w = walker(empty, empty, empty, 0);
  seconds(0.5f);
  EXPECT_FALSE(w.hasTarget());
  EXPECT_EQ(w.transform().position(), glm::vec3(0.0f));
}

TEST_F(WalkerTest, WorldShiftMovesTheWalkerAndItsTarget) {
  Way& work = way("W", {{0, 0, 0}, {3, 0, 0}});
  TracingWalker& w = walker(work, work, work, 0);
  steps(10);
  const glm::vec3 before = w.transform().position();
  work.transform().setPosition({-6.5f, 0, 0});  // the floor moved
  // Shifts the walker and its stored target together. The target goes from 3 to -3.5 and the
  // walker from about 0.4 to about -6.1, so the 2.6 still to walk stay the same.
  w.worldMoved(-6.5f, true);
  EXPECT_NEAR(w.transform().position().x, before.x - 6.5f, 1e-4f);
  EXPECT_NEAR(w.targetPoint().x, 3.0f - 6.5f, 1e-4f);
  seconds(2.0f);
  EXPECT_EQ(w.turns.front(), "W:0") << "reached the shifted point";
}

TEST(WayManagerTest, PicksWaysAndFallsBackToWayZero) {
  plat::Scene scene;
  auto way = [&](const char* name, float length) {
    plat::GameObject& o = scene.createObject(name);
    Way& w = o.addComponent<Way>();
    for (float x : {0.0f, length}) {
      plat::GameObject& p = scene.createObject("p", &o.transform());
      p.transform().setPosition({x, 5.0f, 0});
      w.loopPoints.emplace_back(&p.addComponent<WayPoint>());
    }
    return &w;
  };
  WayManager& m = scene.createObject("Ways").addComponent<WayManager>();
  EXPECT_EQ(m.wayWorkAt(3), nullptr) << "no work ways: none, not a division by zero";
  EXPECT_EQ(m.waySellAt(0), nullptr);
  Way* w0 = way("w0", 2.0f);
  Way* w1 = way("w1", 3.0f);
  Way* s0 = way("s0", 4.0f);
  Way* s1 = way("s1", 5.0f);
  m.wayWork = {w0, w1};
  m.waySell = {s0, s1};
  // Work numbers wrap both ways: 5 gives way 5 mod 2 = 1 and -1 gives the last one. Sell numbers
  // do not wrap: 2, 5 and -1 all give way zero.
  struct Case {
    int num;
    Way* work;
    Way* sell;
  } cases[] = {{0, w0, s0}, {1, w1, s1}, {2, w0, s0}, {5, w1, s0}, {-1, w1, s0}};
  for (const Case& c : cases) {
    EXPECT_EQ(m.wayWorkAt(c.num), c.work) << c.num;
    EXPECT_EQ(m.waySellAt(c.num), c.sell) << c.num;
  }
  EXPECT_EQ(m.workDistances(), (std::vector<float>{2.0f, 3.0f}));
  EXPECT_EQ(m.sellDistances(), (std::vector<float>{4.0f, 5.0f}));
  // Points sit on the ground plane and the closing segment does not count.
  Way* tri = way("tri", 3.0f);
  plat::GameObject& p = scene.createObject("p", &tri->transform());
  // 3 + 4 = 7: the closing side of 5 is left out, and the drop in height from 5 to 1 does not
  // lengthen the second side.
  p.transform().setPosition({3.0f, 1.0f, 4.0f});
  tri->loopPoints.emplace_back(&p.addComponent<WayPoint>());
  const std::vector<glm::vec3> pts = tri->getPoints();
  EXPECT_EQ(pts.back(), glm::vec3(3, 0, 4));
  EXPECT_FLOAT_EQ(tri->distance(), 7.0f);
}

}  // namespace
}  // namespace bakery::testing
