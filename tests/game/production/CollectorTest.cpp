#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "game/production/CollectibleDrop.h"
#include "game/production/JellyTower.h"
#include "game/ui/PopupMessage.h"
#include "game/ui/PopupMessagePool.h"
#include "platform/base/Rotations.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuild.h"
#include "tests/game/production/ProductionFixture.h"

namespace bakery {
namespace {

using testing::ProductionFixture;

void expectNear(const glm::vec3& a, const glm::vec3& b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST(StackSlots, RowsFillAlongXThenBehindThenALayerUp) {
  struct Case {
    glm::vec3 grid;
    int n;
    glm::vec3 slot;
  };
  const Case cases[] = {
      {{3, 0.4f, 2}, 0, {-0.4f, 0, 0}},
      {{3, 0.4f, 2}, 2, {0.4f, 0, 0}},
      {{3, 0.4f, 2}, 3, {-0.4f, 0, -0.4f}},
      {{3, 0.4f, 2}, 5, {0.4f, 0, -0.4f}},
      {{3, 0.4f, 2}, 7, {0.0f, 0.4f, 0}},
      {{3, 0.4f, 2}, 12, {-0.4f, 0.8f, 0}},
      {{1, 0.5f, 1}, 3, {0, 1.5f, 0}},
      {{2, 0.3f, 3}, 4, {-0.15f, 0, -0.6f}},
      {{2, 0.3f, 3}, 7, {0.15f, 0.3f, 0}},
      // Grids below one slot are read as one.
      {{0, 0.5f, 0}, 2, {0, 1.0f, 0}},
  };
  for (const Case& c : cases) {
    ProductionFixture f;
    f.grid.value = c.grid;
    Collector& s = *f.makeStack().stack;
    SCOPED_TRACE(::testing::Message()
                 << "grid " << c.grid.x << "," << c.grid.y << "," << c.grid.z << " slot " << c.n);
    expectNear(s.endPoint(c.n), c.slot);
  }
}

TEST(StackCapacity, ByLevelForWorkersAndByBoostForThePlayer) {
  struct Case {
    int level;  // applied by the unit when the stack registers; -1: none yet
    int boost;  // -1: no hard upgrade
    int capacity;
  };
  const Case cases[] = {{-1, -1, 0}, {1, -1, 5}, {4, -1, 11}, {1, 0, 5}, {3, 7, 12}};
  for (const Case& c : cases) {
    ProductionFixture f;
    Collector& s = *f.makeStack({}, true, c.level).stack;
    if (c.boost >= 0) s.hardUpgrade(c.boost);
    EXPECT_EQ(s.currentCapacity(), c.capacity) << "level " << c.level << " boost " << c.boost;
    EXPECT_EQ(s.previousCapacity(), c.capacity - 2);
    EXPECT_EQ(f.counter.back(), std::make_pair(0, c.capacity)) << "the counter follows";
  }
}

TEST(StackRegistration, RegistersOnceWithItsUnitAndLeavesWhenSwitchedOff) {
  ProductionFixture f;
  auto st = f.makeStack();
  ASSERT_EQ(st.unit->stacks.size(), 1u);
  // The unit's whole object going to sleep and waking keeps one registration.
  st.unit->gameObject().setActive(false);
  st.unit->gameObject().setActive(true);
  EXPECT_EQ(st.unit->stacks.size(), 1u);
  st.stack->setEnabled(false);
  st.stack->setEnabled(true);
  EXPECT_EQ(st.unit->stacks.size(), 1u);
}

class StackPickUp : public ::testing::Test {
 protected:
  void SetUp() override {
    st = f.makeStack();
    s = st.stack;
    s->notifyFull.push_back(GameAction<>::call([this] { ++fulls; }));
    s->notifyPickup.push_back(GameAction<>::call([this] { ++pickups; }));
    s->notifyEmpty.push_back(GameAction<>::call([this] { ++empties; }));
    // The notifications are resolved when the stack wakes.
    s->gameObject().setActive(false);
    s->onCreate();
    s->gameObject().setActive(true);
    s->upgrade(1);
  }
  ProductionFixture f;
  ProductionFixture::Stack st{};
  Collector* s = nullptr;
  int fulls = 0, pickups = 0, empties = 0;
};

TEST_F(StackPickUp, TakesWhileThereIsRoomAndFliesEachGoodIntoItsSlot) {
  std::vector<Cookie*> goods;
  for (int i = 0; i < 6; ++i) goods.push_back(&f.good(1, {0.2f * i, 0, 2}));
  EXPECT_FALSE(st.basket->activeSelf());
  s->take(*goods[0]);
  EXPECT_TRUE(st.basket->activeSelf()) << "the basket shows with the first good";
  for (int i = 1; i < 5; ++i) {
    EXPECT_EQ(fulls, 0);
    s->take(*goods[static_cast<size_t>(i)]);
  }
  EXPECT_EQ(fulls, 1) << "full exactly when the last room is taken";
  EXPECT_EQ(pickups, 5);
  EXPECT_EQ(s->collectedItems(), 5);
  EXPECT_EQ(f.counter.back(), std::make_pair(5, 5));
  EXPECT_EQ(st.unit->collected.size(), 5u) << "the player hears of every good";

  // A full stack leaves the next one where it lies.
  const glm::vec3 before = goods[5]->transform().position();
  s->take(*goods[5]);
  EXPECT_EQ(s->collectedItems(), 5);
  EXPECT_EQ(pickups, 5);
  expectNear(goods[5]->transform().position(), before);

  f.settle(*s);
  // The last one has just landed: squashed, it springs back to its carried size.
  EXPECT_LT(goods[4]->transform().localScale().y, goods[4]->collectScale);
  f.steps(15);
  plat::Transform* box = s->container();
  for (int i = 0; i < 5; ++i) {
    Cookie& g = *goods[static_cast<size_t>(i)];
    EXPECT_EQ(g.transform().parent(), box);
    expectNear(g.transform().localPosition(), s->endPoint(i));
    EXPECT_FLOAT_EQ(g.transform().localScale().x, g.collectScale);
    EXPECT_TRUE(g.wobbling()) << "settled goods sway with the tower";
  }
}

TEST_F(StackPickUp, AFlightFollowsTheWalkingCarrierAndTakesItsLegsAtTheStacksSpeed) {
  Cookie& g = f.good(1, {0, 0.2f, 2.2f});
  s->take(g);
  ASSERT_EQ(s->runningGrabs(), 1);
  // 2 units to the entrance at 8 a second, then the two legs inside the stack.
  f.steps(3);
  st.unit->transform().setPosition({1, 0, 0});
  f.steps(100);
  EXPECT_EQ(s->runningGrabs(), 0);
  EXPECT_EQ(g.transform().parent(), s->container());
  expectNear(g.transform().position(), s->container()->transformPoint(s->endPoint(0)));
}

TEST_F(StackPickUp, AStackWithoutRoomTakesOnlyGems) {
  s->hardUpgrade(-5);
  ASSERT_EQ(s->currentCapacity(), 0);
  Cookie& plain = f.good(1);
  Cookie& gem = f.good(1, {1, 0, 2}, true);
  s->take(plain);
  EXPECT_EQ(pickups, 0);
  s->take(gem);
  EXPECT_EQ(pickups, 1);
  EXPECT_EQ(s->collectedItems(), 0) << "a gem is never counted in the stack";
  f.settle(*s);
  EXPECT_EQ(gem.transform().parent(), s->container());
  expectNear(gem.transform().localPosition(), s->endPoint(0));
}

TEST_F(StackPickUp, AStackThatNeverStopsLetsTheExcessLandOnTopAndVanish) {
  s->stopWhenFull = false;
  std::vector<Cookie*> goods;
  for (int i = 0; i < 7; ++i) goods.push_back(&f.good(1, {0.1f * i, 0, 1}));
  for (Cookie* g : goods) s->take(*g);
  EXPECT_EQ(s->collectedItems(), 5);
  EXPECT_EQ(pickups, 7);
  f.settle(*s);
  // Landed on the top slot, still there for a moment.
  EXPECT_TRUE(goods[6]->gameObject().activeSelf());
  expectNear(goods[6]->transform().localPosition(), s->endPoint(4));
  f.steps(10);  // the 0.2 s wait
  f.steps(12);  // and the 0.2 s shrink
  EXPECT_FALSE(goods[5]->gameObject().activeSelf());
  EXPECT_FALSE(goods[6]->gameObject().activeSelf());
  EXPECT_TRUE(goods[4]->gameObject().activeSelf());
  EXPECT_EQ(s->collectedItems(), 5);
}

TEST_F(StackPickUp, AFullPlayerStackSaysSoOverTheRefusedGoodAndShakesIt) {
  plat::Template message("Message", [](plat::Scene& sc) -> plat::GameObject& {
    auto& rt = plat::makeUiObject(sc, "Message", nullptr);
    auto& text = rt.gameObject().addComponent<plat::Label>();
    rt.gameObject().addComponent<PopupMessage>(PopupMessage::Look{.text = &text});
    return rt.gameObject();
  });
  VariableRefSO<PopupMessagePool> shared;
  f.scene.createObject("Messages").addComponent<PopupMessagePool>(message, &shared);
  s->notifyWhenFull = true;
  s->hardUpgrade(-5);
  Cookie& g = f.good(1);
  g.messagePoolA = &shared;
  s->take(g);
  EXPECT_EQ(s->collectedItems(), 0);
  EXPECT_EQ(g.transform().parent(), nullptr) << "it stays on the ground";
  plat::GameObject* shown = f.scene.find("message-0");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->getComponentInChildren<plat::Label>()->text(), "满了");
  EXPECT_NEAR(plat::math::wrapDegrees(g.transform().localEulerAngles().z), 325.0f, 0.01f);
  for (int i = 0; i < 40; ++i) f.loop.frame(0.05);
  EXPECT_NEAR(plat::math::wrapDegrees(g.transform().localEulerAngles().z + 180.0f), 180.0f, 1.0f)
      << "shaken back upright";
}

TEST_F(StackPickUp, UnitsNobodySeesPlaceGoodsAtOnceAndDropTheExcess) {
  st.unit->effects = false;
  st.unit->player = false;
  s->stopWhenFull = false;
  std::vector<Cookie*> goods;
  for (int i = 0; i < 6; ++i) goods.push_back(&f.good(1));
  for (Cookie* g : goods) s->take(*g);
  EXPECT_EQ(s->runningGrabs(), 0);
  for (int i = 0; i < 5; ++i) {
    plat::Transform& t = goods[static_cast<size_t>(i)]->transform();
    EXPECT_EQ(t.parent(), s->container());
    expectNear(t.localPosition(), s->endPoint(i));
    EXPECT_FLOAT_EQ(t.localScale().x, 0.8f);
  }
  EXPECT_FALSE(goods[5]->gameObject().activeSelf()) << "straight back to its pool";
  EXPECT_TRUE(st.unit->collected.empty()) << "a worker is not the player";
}

class StackDrop : public StackPickUp {
 protected:
  // A stack holding goods tagged `tags`, bottom first, settled in their slots.
  std::vector<Cookie*> load(const std::vector<int>& tags) {
    s->hardUpgrade(static_cast<int>(tags.size()) - 5);
    std::vector<Cookie*> out;
    for (int t : tags) {
      out.push_back(&f.good(t));
      s->take(*out.back());
    }
    f.settle(*s);
    return out;
  }
  std::vector<DropParams> destinations(int n) {
    std::vector<DropParams> d;
    for (int i = 0; i < n; ++i) d.push_back({{10.0f + i, 0.5f, 4}, JarSlot{i}});
    return d;
  }
  struct Arrival {
    Dropable* item;
    bool effects;
    glm::vec3 at;
    int jar;
  };
  DeliverDropable recorder() {
    return [this](Dropable& item, bool effects) {
      arrivals.push_back(
          {&item, effects, item.transform().position(), std::get<JarSlot>(item.param).index});
    };
  }
  Collector::Notify notifier() {
    return [this](Collector&) { ++notified; };
  }
  std::vector<Arrival> arrivals;
  int notified = 0;
};

TEST_F(StackDrop, AtOnceTakesOnlyTheStationsTagRepacksTheRestAndCyclesDestinations) {
  auto goods = load({1, 2, 1, 1, 2, 1, 1});
  auto dest = destinations(3);
  plat::GameObject& station = f.scene.createObject("station");
  EXPECT_FALSE(s->drop(dest, &station.transform(), 0, 0, 0.5f, 3, recorder(), notifier()))
      << "nothing tagged 3";
  EXPECT_EQ(s->collectedItems(), 7);
  EXPECT_EQ(notified, 0);

  ASSERT_TRUE(s->drop(dest, &station.transform(), 0, 0, 0.5f, 1, recorder(), notifier()));
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(s->getDropableCount(1), 0);
  const auto kept = s->list();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0], goods[1]);
  EXPECT_EQ(kept[1], goods[4]);
  expectNear(kept[0]->transform().localPosition(), s->endPoint(0));
  expectNear(kept[1]->transform().localPosition(), s->endPoint(1));
  // The topmost leaves first, the next 0.02 s later.
  const auto& drops = s->drops();
  ASSERT_EQ(drops.size(), 5u);
  EXPECT_EQ(drops[0]->item(), goods[6]);
  EXPECT_FLOAT_EQ(drops[0]->duration(), 0.5f);
  EXPECT_FLOAT_EQ(drops[4]->duration(), 0.5f + 4 * 0.02f);

  f.settle(*s);
  ASSERT_EQ(arrivals.size(), 5u);
  // The i-th good of the five taken lands at destination i mod 3.
  const std::vector<Cookie*> taken = {goods[0], goods[2], goods[3], goods[5], goods[6]};
  for (size_t i = 0; i < taken.size(); ++i) {
    auto it = std::find_if(arrivals.begin(), arrivals.end(),
                           [&](const Arrival& a) { return a.item == taken[i]; });
    ASSERT_NE(it, arrivals.end());
    EXPECT_TRUE(it->effects);
    EXPECT_EQ(it->jar, static_cast<int>(i % 3));
    expectNear(it->at, dest[i % 3].destination);
    EXPECT_EQ(taken[i]->transform().parent(), &station.transform());
    EXPECT_FLOAT_EQ(taken[i]->transform().localScale().x, 0.9f);
  }
}

TEST_F(StackDrop, EmptyingTheStackHidesTheBasket) {
  load({1, 1});
  ASSERT_TRUE(st.basket->activeSelf());
  ASSERT_TRUE(s->drop({1, 0, 1}, nullptr, 0, 0, 0.3f, 1, recorder(), notifier()));
  EXPECT_FALSE(st.basket->activeSelf());
  EXPECT_GE(empties, 1);
  EXPECT_EQ(s->collectedItems(), 0);
  EXPECT_FALSE(s->drop({1, 0, 1}, nullptr, 0, 0, 0.3f, 1, recorder(), notifier()))
      << "an empty stack has nothing to drop";
}

TEST_F(StackDrop, NowhereToDropToIsNothingDropped) {
  load({1, 1});
  EXPECT_FALSE(
      s->drop(std::span<const DropParams>(), nullptr, 0, 0, 0.3f, 1, recorder(), notifier()));
  EXPECT_EQ(s->collectedItems(), 2);
}

TEST_F(StackDrop, UnitsNobodySeesHandGoodsOverAtOnce) {
  auto goods = load({1, 2});
  st.unit->effects = false;
  ASSERT_TRUE(s->drop(destinations(1), nullptr, 0, 10, 0.3f, 1, recorder(), notifier()))
      << "a rate is ignored without effects";
  EXPECT_EQ(s->runningDrops(), 0);
  ASSERT_EQ(arrivals.size(), 1u);
  EXPECT_FALSE(arrivals[0].effects);
  expectNear(arrivals[0].at, {10, 0.5f, 4});
  EXPECT_FLOAT_EQ(goods[0]->transform().localScale().x, 0.9f);
}

TEST_F(StackDrop, FramePacedDropsOneAFrameAtFiftyAndEndsTheStepAfterTheLast) {
  auto goods = load({1, 1, 2, 1});
  ASSERT_TRUE(s->drop(destinations(2), nullptr, 0, 50, 0.3f, 1, recorder(), notifier()));
  EXPECT_EQ(s->collectedItems(), 3) << "the first leaves within the call";
  EXPECT_EQ(st.unit->pauses, 1);
  EXPECT_TRUE(s->keepDropping());
  f.steps(1);
  EXPECT_EQ(s->collectedItems(), 2);
  // The foreign good on top stays; the one under it left.
  EXPECT_EQ(s->list()[0], goods[0]);
  EXPECT_EQ(s->list()[1], goods[2]);
  f.steps(1);
  EXPECT_EQ(s->collectedItems(), 1);
  EXPECT_EQ(notified, 0);
  f.steps(1);
  EXPECT_EQ(notified, 1) << "notified once, the step after the last left";
  EXPECT_FALSE(s->keepDropping());
  EXPECT_EQ(st.unit->resumes, 1);
  ASSERT_EQ(s->list().size(), 1u);
  EXPECT_EQ(s->list()[0], goods[2]);
  expectNear(goods[2]->transform().localPosition(), s->endPoint(0));  // the hole closed
  f.settle(*s);
  // Destinations in turn: top first.
  ASSERT_EQ(arrivals.size(), 3u);
  EXPECT_EQ(arrivals[0].item, goods[3]);
  EXPECT_EQ(arrivals[0].jar, 0);
  EXPECT_EQ(arrivals[1].item, goods[1]);
  EXPECT_EQ(arrivals[1].jar, 1);
  EXPECT_EQ(arrivals[2].item, goods[0]);
  EXPECT_EQ(arrivals[2].jar, 0);
  f.steps(5);
  EXPECT_EQ(notified, 1);
}

TEST_F(StackDrop, ASlowRateCarriesItsFractionFromFrameToFrame) {
  f.scene.time().fixedDeltaTime = 1.0f / 16.0f;  // exact halves at 8 a second
  load({1, 1, 1, 1});
  EXPECT_FALSE(s->drop(destinations(1), nullptr, 0, 8, 0.3f, 1, recorder(), notifier()))
      << "half a good in the first frame";
  std::vector<int> left;
  for (int i = 0; i < 6; ++i) {
    f.steps(1);
    left.push_back(s->collectedItems());
  }
  EXPECT_EQ(left, (std::vector<int>{3, 3, 2, 2, 1, 1}));
}

TEST_F(StackDrop, LeavingTheStationEndsTheDropAtTheNextStepWithItsNotification) {
  load({1, 1, 1, 1});
  ASSERT_TRUE(s->drop(destinations(1), nullptr, 0, 50, 0.3f, 1, recorder(), notifier()));
  s->stopDropping();
  EXPECT_EQ(st.unit->resumes, 1);
  f.steps(1);
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(s->collectedItems(), 3);
  EXPECT_EQ(st.unit->resumes, 1) << "already resumed by the station";
}

TEST_F(StackDrop, AResetLandsEveryFlightAtOnceAndStillDeliversTheDrops) {
  load({1, 1, 1});
  Cookie& late = f.good(1, {0, 0, 3});
  s->hardUpgrade(0);
  ASSERT_TRUE(s->drop(destinations(3), nullptr, 0, 0, 1.0f, 1, recorder(), notifier()));
  s->take(late);
  ASSERT_EQ(s->runningGrabs(), 1);
  ASSERT_EQ(s->runningDrops(), 3);
  s->reset();
  EXPECT_EQ(s->runningGrabs(), 0);
  EXPECT_EQ(s->runningDrops(), 0);
  EXPECT_EQ(s->collectedItems(), 0);
  ASSERT_EQ(arrivals.size(), 3u);
  for (const auto& a : arrivals) {
    EXPECT_TRUE(a.effects);
    expectNear(a.at, destinations(3)[static_cast<size_t>(a.jar)].destination);
  }
  // Cut short on its way to the entrance, it still lands in its slot, not under the ground.
  EXPECT_EQ(late.transform().parent(), s->container());
  expectNear(late.transform().localPosition(), s->endPoint(0));
}

TEST(DropFlight, ArcsThreeAboveTheHigherEndLandsAtItsYawAndMovesWithTheWorld) {
  ProductionFixture f;
  Cookie& g = f.good(1, {0, 1, 0});
  int delivered = 0;
  CollectibleDrop drop(f.movers, g, nullptr, {4, 2, 2}, 1.0f,
                       [&](Dropable&, bool effects) { delivered += effects ? 1 : 100; }, {});
  expectNear(drop.top(), {2, 5, 1});
  f.steps(25);
  const glm::vec3 mid = g.transform().position();
  EXPECT_GT(mid.y, 2.5f) << "high above both ends half way";
  drop.worldMoved(-6.5f);
  expectNear(drop.start(), {-6.5f, 1, 0});
  expectNear(drop.destination(), {-2.5f, 2, 2});
  expectNear(g.transform().position(), mid + glm::vec3(-6.5f, 0, 0));
  drop.cancel();
  EXPECT_EQ(delivered, 1);
  expectNear(g.transform().position(), {-2.5f, 2, 2});
  EXPECT_NEAR(g.transform().localEulerAngles().y, 30.0f, 1e-3f);
  EXPECT_FLOAT_EQ(g.transform().localScale().x, 0.9f);
  drop.cancel();
  EXPECT_EQ(delivered, 1) << "landed once";
  EXPECT_FALSE(f.movers.isRegistered(drop));
}

TEST(StackWobble, HigherGoodsSwayMoreAndOneLayerStaysStill) {
  ProductionFixture f;
  f.grid.value = {1, 0.3f, 1};  // one good a layer
  auto st = f.makeStack();
  auto& jelly = st.unit->gameObject().addComponent<JellyTower>();
  jelly.collector.reset(st.stack);
  jelly.intensity = 0.8f;
  jelly.damping = 0.1f;
  std::vector<Cookie*> goods;
  for (int i = 0; i < 3; ++i) {
    goods.push_back(&f.good(1));
    st.stack->take(*goods.back());
  }
  f.settle(*st.stack);
  f.steps(2);  // seeded
  st.unit->transform().setPosition({0.5f, 0, 0});
  f.steps(1);  // everything jumped along with the carrier...
  st.unit->transform().setPosition({0.5f, 0, 0});
  f.steps(1);  // ...and keeps some of that motion, more the higher it sits
  auto offset = [&](int i) {
    return goods[static_cast<size_t>(i)]->transform().localPosition().x - st.stack->endX(i);
  };
  EXPECT_NEAR(offset(0), 0.0f, 1e-4f) << "the bottom good does not sway";
  EXPECT_GT(std::abs(offset(2)), std::abs(offset(1)));
  EXPECT_GT(std::abs(offset(1)), 1e-4f);
  // Each keeps its layer height.
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(goods[static_cast<size_t>(i)]->transform().localPosition().y, st.stack->endY(i),
                1e-4f);
}

TEST(PooledGoods, OneFreedUnderAParentThatWasDestroyedIsNeverHandedOut) {
  ProductionFixture f;
  plat::GameObject& pan = f.scene.createObject("pan");
  Cookie& g = f.good(1);
  g.transform().setParent(&pan.transform(), false);
  pan.setActive(false);  // frees the good, still under the pan
  f.scene.destroy(pan);
  Cookie& next = f.good(1);
  EXPECT_NE(&next, &g);
  f.scene.flushDestroyed();
  EXPECT_NE(&f.good(1), &next) << "and none is handed out twice";
}

}  // namespace
}  // namespace bakery
