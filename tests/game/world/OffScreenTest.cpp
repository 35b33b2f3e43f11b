#include <deque>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "game/records/AIStatus.h"
#include "game/records/CookieMonsterStatus.h"
#include "game/world/IAwardManagement.h"
#include "game/world/ICookieMonsterAges.h"
#include "game/world/IWorkerManagement.h"
#include "game/world/ProgessSO.h"
#include "game/world/ProgressStepListSO.h"

namespace bakery::testing {
namespace {

// Worker management with a list of owned workers and no bodies.
struct ListedWorkers : IWorkerManagement {
  void load() override {}
  std::deque<AIStatus>& ownedWorkers() override { return owned; }
  const AIShared& aiShared() const override { return shared; }
  void setGemProbability(float p) override { shared.gemProbability = p; }
  void saveWorkers() override { saves += 1; }
  AwakeTile awakeTile(WorldTile& tile) override {
    AwakeTile slot;
    slot.tile.reset(&tile);
    return slot;
  }
  void moveUnits(AwakeTile&, int) override {}
  void worldMoved(AwakeTile&, float) override {}
  bool hasFirstWorker() const override { return true; }
  void onFirstWorker(std::function<void()>) override {}

  std::deque<AIStatus> owned;
  AIShared shared;
  int saves = 0;
};

struct CountedAwards : IAwardManagement {
  void initialize() override {}
  void tileUnlocked() override {}
  void reward(int award, int amount) override { given.emplace_back(award, amount); }
  std::vector<std::pair<int, int>> given;
};

struct AgeTable : ICookieMonsterAges {
  int count() const override { return static_cast<int>(goods.size()); }
  int cookies(int age) const override {
    return goods[static_cast<size_t>(std::min(age, count() - 1))];
  }
  std::vector<int> goods;
};

// Six bought floors, each 20 long (work way 14 + sell way 6) so a level-1 worker's trip takes
// 10 s. The player's floors are 0 to 2; floors 3 to 5 are out of view.
struct OffScreen : ::testing::Test, WorldFixture {
  OffScreen() {
    for (int level : {2, 4, 100, 200}) steps.list.emplace_back().level = level;
    progress.steps = &steps;
    progress.unlockPopup = [this](const ProgressWindowParam& p) {
      windows.emplace_back(p.tile, p.elememt);
    };
    progressSteps = &progress;
    panCapacity = 12;
    config.gemPosibility = 0.0f;
    config.cookieMonsterUnlockLevel = 1000;
    config.minWorkerCapacity = 3;
    config.incrementWorkerCapacity = 1;
    otherLinks.workers = &workers;
    otherLinks.awards = &awards;
    otherLinks.monsterAges = &ages;
    saveBought(6);
    for (int i = 0; i < 6; ++i) {
      BakeryTileStatus r = saved(i);
      r.wayWork = {14.0f, 14.0f, 14.0f, 14.0f};
      r.waySell = {6.0f, 6.0f};
      r.maxStock = 20;
      save(i, r);
    }
  }
  // A worker of `level` on floor `tile`, hired before the world starts.
  AIStatus& hire(int tile, int level = 1, int index = 0) {
    workers.owned.emplace_back(tile, index, level, 0);
    return workers.owned.back();
  }
  void withCashier(int tile) {
    BakeryTileStatus r = saved(tile);
    r.cashierUnlocked = true;
    save(tile, r);
  }
  // The next step completes the worker's trip.
  static void almostThere(AIStatus& ai) { ai.t1 = ai.coinTime + ai.ladderTime - 0.001f; }
  void step(float dt = 0.02f) { world->move(dt); }
  float coins() const { return status->coins(); }

  ListedWorkers workers;
  CountedAwards awards;
  AgeTable ages;
  ProgressStepListSO steps;
  ProgessSO progress;
  std::vector<std::pair<int, int>> windows;
};

TEST_F(OffScreen, StartingPreparesEveryWorkerBeforeTheGemChanceIsPublished) {
  config.gemPosibility = 0.5f;
  AIStatus& ai = hire(4, 4);
  start();
  EXPECT_FLOAT_EQ(ai.distance, 20.0f);
  EXPECT_EQ(ai.capacity(), 6);
  EXPECT_FLOAT_EQ(ai.coinTime, 20.0f / 2.12f);
  EXPECT_EQ(ai.gemTime, 0.0f) << "the chance came after the preparation";
  EXPECT_FLOAT_EQ(workers.shared.gemProbability, 0.5f);
  EXPECT_GE(ai.t1, 0.0f);
  EXPECT_LE(ai.t1, ai.coinTime);
}

struct CashierCase {
  int floor;
  int level;
  float coins;
};

TEST_F(OffScreen, ATripToAFloorWithACashierPaysItsGoodsAtTheFloorsPrice) {
  // Capacity 3 + 1 per level; each good pays floor + 1.
  for (const CashierCase c :
       {CashierCase{2, 4, 18.0f}, CashierCase{4, 1, 15.0f}, CashierCase{0, 2, 4.0f}}) {
    workers.owned.clear();
    withCashier(c.floor);
    AIStatus& ai = hire(c.floor, c.level);
    if (world)
      restart();
    else
      start();
    const float before = coins();
    almostThere(ai);
    step();
    EXPECT_FLOAT_EQ(coins() - before, c.coins) << "floor " << c.floor;
    EXPECT_EQ(world->tileStatus(c.floor).pans, 0) << "3 to 6 goods do not fill a pan of 12";
    EXPECT_EQ(world->tileStatus(c.floor).panAdvance, ai.capacity());
  }
}

TEST_F(OffScreen, AFarFloorPaysAsMuchRightAfterARestartAsAfterAVisit) {
  withCashier(4);
  AIStatus& ai = hire(4);
  start();
  const float before = coins();
  for (int i = 0; i < 2000; ++i) step();  // 40 s: four trips of 10 s
  const float afterRestart = coins() - before;
  ai.setItemValue(5);  // as a body standing on the floor would have left it
  const float middle = coins();
  for (int i = 0; i < 2000; ++i) step();
  EXPECT_FLOAT_EQ(afterRestart, 4 * 3 * 5.0f);
  EXPECT_FLOAT_EQ(coins() - middle, afterRestart);
}

TEST_F(OffScreen, WithoutACashierGoodsFillTheDisplayAndCompletePans) {
  AIStatus& ai = hire(4, 3);  // 5 goods a trip
  start();
  world->tileStatus(4).panAdvance = 10;
  almostThere(ai);
  step();
  const BakeryTileStatus& r = world->tileStatus(4);
  EXPECT_EQ(r.displayCookies, 5);
  EXPECT_EQ(r.pans, 1);
  EXPECT_EQ(r.panAdvance, 3);
  EXPECT_EQ(awards.given, (std::vector<std::pair<int, int>>{{4, 1}}));
  EXPECT_EQ(coins(), 0.0f);
}

TEST_F(OffScreen, ADeliveryThatFillsTheDisplayIdlesTheFloorsWorkersAndAddsNoPans) {
  AIStatus& first = hire(4, 3);
  AIStatus& second = hire(4, 1, 1);
  AIStatus& elsewhere = hire(5);
  start();
  world->tileStatus(4).displayCookies = 16;
  almostThere(first);
  step();
  EXPECT_TRUE(first.idle);
  EXPECT_TRUE(second.idle);
  EXPECT_FALSE(elsewhere.idle);
  EXPECT_EQ(world->tileStatus(4).displayCookies, 21);
  EXPECT_EQ(world->tileStatus(4).panAdvance, 0);
  EXPECT_TRUE(awards.given.empty());

  // Idle workers stand still until worker management wakes them.
  const float t1 = second.t1;
  for (int i = 0; i < 1000; ++i) step();
  EXPECT_EQ(second.t1, t1);
  EXPECT_EQ(world->tileStatus(4).displayCookies, 21);
  EXPECT_EQ(saved(4).displayCookies, 0) << "the delivery that filled the display saved nothing";
}

TEST_F(OffScreen, AChangedFloorReachesTheSaveWithinASecondAndAtOnceWhenTheAppLeaves) {
  AIStatus& ai = hire(4);  // a trip every 10 s: one delivery per case
  start();
  almostThere(ai);
  step();
  EXPECT_EQ(world->tileStatus(4).displayCookies, 3);
  for (int i = 0; i < OffScreenSimulation::kSaveRounds; ++i) step();
  EXPECT_EQ(saved(4).displayCookies, 3) << "within a round of steps";

  using Leave = void (*)(BakeryWorld&);
  for (Leave leave :
       {+[](BakeryWorld& w) { w.onAppFocus(false); }, +[](BakeryWorld& w) { w.onAppQuit(); },
        +[](BakeryWorld& w) { w.gameObject().setActive(false); }}) {
    world->gameObject().setActive(true);
    almostThere(ai);
    step();
    const int shown = world->tileStatus(4).displayCookies;
    leave(*world);
    EXPECT_EQ(saved(4).displayCookies, shown);
  }
}

TEST_F(OffScreen, TheCashierStepReachedOffScreenSellsTheDisplayAndOpensItsWindow) {
  AIStatus& ai = hire(4, 10);  // 12 goods: a pan every trip
  start();
  almostThere(ai);
  step();  // pan 1: no step yet
  EXPECT_EQ(world->tileStatus(4).displayCookies, 12);
  almostThere(ai);
  world->tileStatus(4).maxStock = 100;
  step();  // pan 2: golden pans
  EXPECT_TRUE(world->tileStatus(4).goldUnlocked);
  almostThere(ai);
  step();  // pan 3
  almostThere(ai);
  step();  // pan 4: the cashier sells the 48 goods on the display at 5 coins each
  const BakeryTileStatus& r = world->tileStatus(4);
  EXPECT_TRUE(r.cashierUnlocked);
  EXPECT_EQ(r.displayCookies, 0);
  EXPECT_FLOAT_EQ(coins(), 48 * 5.0f);
  EXPECT_EQ(windows, (std::vector<std::pair<int, int>>{{4, 0}, {4, 1}}));

  almostThere(ai);
  step();  // from now on the goods are paid for
  EXPECT_FLOAT_EQ(coins(), 60 * 5.0f);
  EXPECT_EQ(r.displayCookies, 0);
}

TEST_F(OffScreen, TheFirstCookieMonsterUnlockedOffScreenIsAnnouncedOnce) {
  config.cookieMonsterUnlockLevel = 1;
  AIStatus& a = hire(4, 10);
  AIStatus& b = hire(5, 10);
  start();
  world->tileStatus(4).maxStock = world->tileStatus(5).maxStock = 100;
  almostThere(a);
  almostThere(b);
  step();
  EXPECT_TRUE(world->tileStatus(4).cookieMonsterUnlocked);
  EXPECT_TRUE(world->tileStatus(5).cookieMonsterUnlocked);
  EXPECT_EQ(vars.cookieMonterTile.value, 4);
  EXPECT_FALSE(world->notifyCookieMonster());
}

TEST_F(OffScreen, GemsAreFoundOnlyOnFloorsThatGiveThem) {
  AIStatus& ai = hire(4);
  AIStatus& late = hire(5);
  start();
  // As on a floor bought during this run: no gems until the next start.
  world->tileStatus(5).gemsUnlocked = false;
  for (AIStatus* w : {&ai, &late}) {
    w->t1 = 0.0f;
    w->gemTime = 4.0f;
    w->t2 = 3.999f;
  }
  step();
  EXPECT_FLOAT_EQ(status->gems(), 1.0f);
  EXPECT_TRUE(late.gemFound) << "found, but the floor does not pay it";
  late.t1 = late.coinTime;
  step();
  EXPECT_EQ(world->tileStatus(5).displayCookies, 2)
      << "the trip that found it carries one good less";
}

TEST_F(OffScreen, DeliveriesFeedTheCookieMonsterThroughItsAges) {
  ages.goods = {3, 5};
  AIStatus& feeder = hire(4, 2);  // 4 goods a trip
  feeder.deliverWay = 1;
  AIStatus& other = hire(4, 1, 1);
  other.deliverWay = 1;
  AIStatus& elsewhere = hire(5);
  elsewhere.deliverWay = 1;
  start();
  other.idle = elsewhere.idle = true;  // only the feeder walks
  almostThere(feeder);
  step();
  CookieMonsterStatus m = db.load<CookieMonsterStatus>("cm", 4);
  EXPECT_EQ(m.age, 1) << "3 goods complete age 0";
  EXPECT_EQ(m.progress, 1);
  almostThere(feeder);
  step();
  m = db.load<CookieMonsterStatus>("cm", 4);
  EXPECT_EQ(m.age, 2);
  EXPECT_EQ(m.progress, 0);
  EXPECT_TRUE(m.done);
  EXPECT_EQ(feeder.deliverWay, 0);
  EXPECT_EQ(other.deliverWay, 0);
  EXPECT_EQ(elsewhere.deliverWay, 1);
  EXPECT_EQ(workers.saves, 1);
  EXPECT_EQ(awards.given, (std::vector<std::pair<int, int>>{{11, 1}}));
  EXPECT_EQ(world->tileStatus(4).displayCookies, 0) << "the display got nothing";
}

TEST_F(OffScreen, ATripToADoneMonsterIsLostAndSendsTheWorkerBackToTheDisplay) {
  ages.goods = {3};
  CookieMonsterStatus done;
  done.done = true;
  done.age = 1;
  db.save("cm", 4, done);
  AIStatus& ai = hire(4);
  ai.deliverWay = 1;
  start();
  almostThere(ai);
  step();
  EXPECT_EQ(ai.deliverWay, 0);
  EXPECT_EQ(db.load<CookieMonsterStatus>("cm", 4).age, 1);
  EXPECT_EQ(world->tileStatus(4).displayCookies, 0);
  almostThere(ai);
  step();
  EXPECT_EQ(world->tileStatus(4).displayCookies, 3) << "the next trip goes to the display";
}

TEST_F(OffScreen, AFreedMonsterPaysOncePerSecondOnlyWhileItsFloorIsOutOfView) {
  start();
  world->tileStatus(4).monsterAge = 3;
  world->tileStatus(1).monsterAge = 3;
  for (int i = 0; i < 3; ++i) step(0.5f);
  EXPECT_FLOAT_EQ(coins(), 15.0f) << "age 3 on floor 4, once at the first second";
  EXPECT_FLOAT_EQ(world->tileStatus(4).time, 0.5f);
  EXPECT_EQ(world->tileStatus(1).time, 0.0f) << "a loaded floor's monster pays by itself";
}

}  // namespace
}  // namespace bakery::testing
