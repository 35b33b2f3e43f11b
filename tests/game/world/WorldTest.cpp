#include <gtest/gtest.h>

#include "game/signals/Variable.h"
#include "game/world/Spend.h"
#include "platform/physics/BoxCollider.h"
#include "tests/game/world/WorldFixture.h"

namespace bakery {
namespace {

using testing::WorldFixture;

float xOf(World& w, int number) {
  return w.tile(number)->transform().localPosition().x;
}

TEST(WorldStart, ANewGameHasTwoRecordsTwoFloorsAndThePlayerOnFloorZero) {
  WorldFixture f;
  World& w = f.start();
  EXPECT_EQ(f.db.count("wt"), 2);
  EXPECT_EQ(w.recordCount(), 2);
  ASSERT_NE(w.tile(0), nullptr);
  ASSERT_NE(w.tile(1), nullptr);
  EXPECT_EQ(w.tile(2), nullptr) << "floor 2 waits until floor 1 is bought";
  EXPECT_EQ(f.vars.playerTile.value.get(), w.tile(0));
  EXPECT_FLOAT_EQ(w.tileDistance(), 6.5f);
  EXPECT_EQ(w.tile(1)->gameObject().name(), "WorldTile2");
  // Floor 1 costs the formula's level 0; floor 0 is free and open.
  EXPECT_FLOAT_EQ(w.tile(1)->cost(), 100);
  EXPECT_TRUE(w.tile(0)->available());
  EXPECT_TRUE(w.tile(0)->isActive());
  EXPECT_FALSE(w.tile(1)->isActive());
}

TEST(WorldStart, FloorsFromTheThirdCostTwiceTheFormula) {
  WorldFixture f;
  f.saveBought(5);
  BakeryWorld& w = f.start();
  EXPECT_FLOAT_EQ(w.tile(2)->cost(), 2 * f.prices.getPrice(1));
  EXPECT_EQ(w.tileName(2), "3. donut floor");
}

TEST(WorldStart, ClearsWhatLivedOnlyOnScreenAndKeepsTheRest) {
  WorldFixture f;
  BakeryTileStatus r;
  r.unlocked = true;
  r.displayCookies = 12;
  r.panAdvance = 3;
  r.cashPiles = 4;
  r.goldenPanProgress = 9;
  r.time = 2.5f;
  r.panCookies = {true, false, true};
  r.maxStock = 30;
  r.pans = 17;
  f.save(0, r);
  f.save(1, BakeryTileStatus{});
  f.start();
  const BakeryTileStatus s = f.saved(0);
  EXPECT_EQ(s.displayCookies, 0);
  EXPECT_EQ(s.panAdvance, 0);
  EXPECT_EQ(s.cashPiles, 0);
  EXPECT_EQ(s.goldenPanProgress, 0);
  EXPECT_FLOAT_EQ(s.time, 0);
  EXPECT_TRUE(s.panCookies.empty());
  EXPECT_TRUE(s.gemsUnlocked);
  EXPECT_EQ(s.maxStock, 30);
  EXPECT_EQ(s.pans, 17);
  EXPECT_TRUE(f.signals.bakedGoodUnlocked.ready()) << "floor 0's reward is unclaimed";
}

class Ring : public ::testing::Test {
 protected:
  void SetUp() override {
    f.saveBought(5);
    w = &f.start();
    d = w->tileDistance();
    moved.emplace_back(0);
  }
  void enter(int number) { w->debugEnterTile(number); }

  WorldFixture f;
  BakeryWorld* w = nullptr;
  float d = 0;
  std::vector<float> moved;
};

TEST_F(Ring, WalkingRightRecyclesTheLeftSlotAndShiftsBack) {
  enter(1);
  EXPECT_EQ(w->leftTile(), 0) << "floor 1 is the middle: nothing moves";
  enter(2);
  EXPECT_EQ(w->leftTile(), 1);
  ASSERT_NE(w->tile(3), nullptr);
  EXPECT_EQ(w->tile(0), nullptr);
  EXPECT_EQ(w->tile(3), w->slot(0).tile.get()) << "floor 3 lives in slot 3 mod 3";
  EXPECT_FLOAT_EQ(xOf(*w, 1), 0);
  EXPECT_FLOAT_EQ(xOf(*w, 2), d);
  EXPECT_FLOAT_EQ(xOf(*w, 3), 2 * d);
  EXPECT_EQ(w->tile(3)->gameObject().name(), "WorldTile4");
  EXPECT_EQ(f.vars.workersTile.value, 2);
  // Walking back onto floor 1 brings floor 0 back into slot 0.
  enter(1);
  EXPECT_EQ(w->leftTile(), 0);
  ASSERT_NE(w->tile(0), nullptr);
  EXPECT_EQ(w->tile(3), nullptr);
  EXPECT_FLOAT_EQ(xOf(*w, 0), 0);
  EXPECT_FLOAT_EQ(xOf(*w, 1), d);
  EXPECT_FLOAT_EQ(xOf(*w, 2), 2 * d);
}

TEST_F(Ring, TheWorldMovedSignalCarriesTheShift) {
  struct Heard : GameEventReceiver<float> {
    void onRaised(float dx) override { shifts.push_back(dx); }
    std::vector<float> shifts;
  } heard;
  f.signals.worldMoved.registerListener(heard);
  enter(1);
  enter(2);
  enter(3);
  enter(2);
  f.signals.worldMoved.unregisterListener(heard);
  EXPECT_EQ(heard.shifts, (std::vector<float>{-d, -d, d}));
  EXPECT_EQ(w->leftTile(), 1);
}

TEST_F(Ring, WalkingLeftOntoFloorZeroRecyclesNothing) {
  enter(1);
  enter(0);
  EXPECT_EQ(w->leftTile(), 0);
  EXPECT_FLOAT_EQ(xOf(*w, 0), 0);
  EXPECT_FLOAT_EQ(xOf(*w, 2), 2 * d);
}

TEST_F(Ring, ARecycledFloorSavesItsRecordAndShowsTheNewOne) {
  f.world->tileStatus(0).pans = 42;
  enter(1);
  enter(2);
  EXPECT_EQ(f.saved(0).pans, 42) << "floor 0 saved as it left the ring";
  // Floor 5 is the one for sale: walking up to floor 4 loads it with its tag.
  enter(3);
  enter(4);
  WorldTile* five = w->tile(5);
  ASSERT_NE(five, nullptr);
  EXPECT_FALSE(five->isActive());
  EXPECT_FLOAT_EQ(five->cost(), 2 * f.prices.getPrice(4));
  ASSERT_TRUE(five->priceTag->info());
  EXPECT_FLOAT_EQ(five->priceTag->info()->cost, five->cost());
}

class Buying : public ::testing::Test {
 protected:
  void SetUp() override { w = &f.start(); }

  // Stands the player on floor n's tag with `coins` until the run ends.
  void standOnTag(int n, float coins, int steps = 60) {
    f.status->rewardCoins(coins);
    PriceTag& tag = *f.floor(n).priceTag;
    tag.onTriggerEnter(payer());
    f.steps(steps);
  }
  plat::Collider& payer() {
    if (!payerObj) {
      payerObj = &f.scene.createObject("player");
      payerObj->addComponent<Spend>();
      payerObj->addComponent<plat::BoxCollider>(glm::vec3(1.0f));
    }
    return *payerObj->getComponent<plat::Collider>();
  }

  WorldFixture f;
  BakeryWorld* w = nullptr;
  plat::GameObject* payerObj = nullptr;
};

TEST_F(Buying, PayingFloorOneOffersTwoProductsAndTheChoiceOpensIt) {
  standOnTag(1, 500);
  EXPECT_FLOAT_EQ(f.status->coins(), 400);
  ASSERT_EQ(f.popups.choices.size(), 1u);
  const ProductChoice c = f.popups.choices[0];
  EXPECT_EQ(c.options, (std::array<int, 2>{1, 3}));
  EXPECT_EQ(c.number, 1);
  c.choose(3);
  const BakeryTileStatus s = f.saved(1);
  EXPECT_TRUE(s.unlocked);
  EXPECT_EQ(s.bakedGood, 3);
  EXPECT_EQ(s.reward, 25);
  EXPECT_TRUE(f.floor(1).isActive());
  // The next floor is for sale: its record and its object at 2d.
  EXPECT_EQ(f.db.count("wt"), 3);
  ASSERT_NE(w->tile(2), nullptr);
  EXPECT_FLOAT_EQ(xOf(*w, 2), 2 * w->tileDistance());
  EXPECT_FALSE(f.saved(2).gemsUnlocked) << "made during the run: gems wait for the next start";
  EXPECT_TRUE(f.signals.bakedGoodUnlocked.ready());
}

TEST_F(Buying, LeavingKeepsThePartialPaymentAcrossARestart) {
  f.status->rewardCoins(60);
  PriceTag& tag = *f.floor(1).priceTag;
  tag.onTriggerEnter(payer());
  f.steps(60);  // the coins run out at 60
  EXPECT_FALSE(tag.spending());
  EXPECT_FLOAT_EQ(f.saved(1).payed, 60);
  f.status->rewardCoins(10);
  tag.onTriggerEnter(payer());
  f.steps(3);
  tag.onTriggerExit(payer());
  const float paid = f.saved(1).payed;
  EXPECT_GT(paid, 60);
  EXPECT_LT(paid, 70);
  f.restart();
  EXPECT_FLOAT_EQ(f.floor(1).payed(), paid);
  ASSERT_TRUE(f.floor(1).priceTag->info());
  EXPECT_FLOAT_EQ(f.floor(1).priceTag->info()->debt(), 100 - paid);
  EXPECT_TRUE(f.popups.choices.empty());
}

TEST_F(Buying, ClosingDuringTheChoiceKeepsTheCoinsAndAsksAgain) {
  standOnTag(1, 100);
  ASSERT_EQ(f.popups.choices.size(), 1u);
  EXPECT_FLOAT_EQ(f.status->coins(), 0);
  EXPECT_FLOAT_EQ(f.saved(1).payed, 100) << "the last coins are saved before the choice";
  EXPECT_FALSE(f.saved(1).unlocked);
  // The game closes with the window open.
  f.popups.choices.clear();
  f.restart();
  ASSERT_EQ(f.popups.choices.size(), 1u) << "the unlock resumes at once";
  EXPECT_FALSE(f.floor(1).isActive()) << "no content before the product is chosen";
  EXPECT_FALSE(f.floor(1).priceTag->gameObject().activeSelf()) << "nothing left to pay";
  f.popups.choices[0].choose(1);
  EXPECT_TRUE(f.saved(1).unlocked);
  EXPECT_EQ(f.saved(1).bakedGood, 1);
  EXPECT_TRUE(f.floor(1).isActive());
  EXPECT_FLOAT_EQ(f.status->coins(), 0) << "paid once";
}

TEST_F(Buying, WithoutCoinsTheTagStartsNothing) {
  PriceTag& tag = *f.floor(1).priceTag;
  tag.onTriggerEnter(payer());
  EXPECT_FALSE(tag.spending());
  EXPECT_EQ(f.movers.moverCount(), 1) << "only the world moves";
}

TEST(FloorUnlock, TheLastProductOfACycleIsTakenWithoutAWindow) {
  WorldFixture f;
  // Floors 0..4 bake products 0..4 of six; floor 5 is the last of the cycle.
  f.saveBought(5);
  for (int i = 0; i < 5; ++i) {
    BakeryTileStatus r = f.saved(i);
    r.bakedGood = (i + 1) % 5;  // 1 2 3 4 0: product 5 is left
    f.save(i, r);
  }
  f.start();
  f.world->debugEnterTile(1);
  f.world->debugEnterTile(2);
  f.world->debugEnterTile(3);
  f.world->debugEnterTile(4);
  f.world->tile(5)->debugUnlock();
  EXPECT_TRUE(f.popups.choices.empty());
  EXPECT_EQ(f.saved(5).bakedGood, 5);
  EXPECT_TRUE(f.saved(5).unlocked);
}

TEST(BridgeBuild, TheColliderComesOnOnlyOnceTheBlocksStand) {
  WorldFixture f;
  plat::GameObject& obj = f.scene.createObject("bridge");
  auto& bridge = obj.addComponent<Bridge>();
  auto& collider = obj.addComponent<plat::BoxCollider>(glm::vec3(1.5f, 0.3f, 2.0f));
  bridge.collider.reset(&collider);
  for (int i = 0; i < 5; ++i)
    bridge.blocks.emplace_back(f.scene.createObject("block", &obj.transform()));
  EXPECT_FLOAT_EQ(bridge.colliderDelay(), 0.95f);
  bridge.build();
  EXPECT_TRUE(obj.activeSelf());
  EXPECT_FALSE(collider.enabled()) << "shown without its collider";
  f.steps(47);  // 0.94 s
  EXPECT_FALSE(collider.enabled());
  f.steps(1);  // 0.96 s
  EXPECT_TRUE(collider.enabled());
  bridge.show(false);
  EXPECT_FALSE(collider.enabled());
}

}  // namespace
}  // namespace bakery
