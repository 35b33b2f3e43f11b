#include <gtest/gtest.h>

#include "DisplayFixture.h"
#include "game/production/CashDropData.h"
#include "game/services/SFX.h"
#include "game/services/SFXManagerSO.h"
#include "game/services/SoundEffectSO.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"

namespace bakery::testing {
namespace {

int activePiles(plat::Scene& scene) {
  int n = 0;
  for (auto& o : scene.objects())
    if (o->activeInHierarchy() && o->getComponent<CashPile>()) ++n;
  return n;
}

// Every pile of the area taken by one unit's stack.
void sweep(DisplayFixture& f, ICarrier& unit) {
  for (int s = 0; s < f.cash->stackCount(); ++s) {
    const auto piles = f.cash->stack(s);
    for (const auto& w : piles)
      if (CashPile* p = w.get()) f.cashPolicy.canPickup(*p, unit);
  }
}

struct SaleCase {
  const char* name;
  int tag;
  float share;
  bool goldGood;
  bool goldCustomer;
  float boost;
  float coins;
};

TEST(CashTest, ASaleIsWorthTagShareGoldFactorsAndBoostOnScreenOrNot) {
  const SaleCase cases[] = {
      {"plain good of floor 2", 3, 1.0f, false, false, 1.0f, 3.0f},
      {"gold good to a gold customer", 3, 1.0f, true, true, 1.0f, 12.0f},
      {"plain good to a gold customer", 1, 1.0f, false, true, 1.0f, 2.0f},
      {"gold good standing for 1.5", 2, 1.5f, true, false, 1.0f, 6.0f},
      {"coin boost", 1, 1.0f, false, false, 2.0f, 2.0f},
  };
  for (const auto& c : cases)
    for (bool effects : {true, false}) {
      DisplayFixture f;
      f.open();
      f.status->coinBoost = c.boost;
      Customer* cu = f.queue->current();
      cu->selectBody(c.goldCustomer, 1);
      Cookie& g = f.good(c.tag);
      if (c.goldGood) g.makeItGold(true, 2, true);
      g.param = DisplayItemParams{c.share, plat::Weak<Customer>(cu)};
      cu->waitForCookie();
      cu->cookieReceived(g, effects);
      f.frames(30);
      EXPECT_FLOAT_EQ(f.status->coins(), 0.0f) << c.name << ": nothing before it is collected";
      auto unit = f.seller(true);
      sweep(f, *unit.unit);
      EXPECT_FLOAT_EQ(f.status->coins(), c.coins)
          << c.name << (effects ? " on" : " off") << " screen";
    }
}

TEST(CashTest, AFullAreaSpreadsTheExtraCashOverThePilesShown) {
  DisplayFixture f;  // 2 x 2 stacks of 5
  f.open();
  for (int i = 0; i < 20; ++i) f.cash->stackBill(1, 1.0f);
  EXPECT_EQ(activePiles(f.scene), 20);
  f.cash->receive({0, 1, 3}, nullptr, 1, 1.0f, false, 1);
  f.frames(40);
  EXPECT_FLOAT_EQ(f.cash->collectedPiles(), 21.0f);
  for (int s = 0; s < 4; ++s) {
    ASSERT_EQ(f.cash->stackSize(s), 5);
    for (const auto& w : f.cash->stack(s)) EXPECT_FLOAT_EQ(w->payload.multiplier, 21.0f / 20.0f);
  }
  EXPECT_EQ(activePiles(f.scene), 20) << "the 21st vanished";

  // Taking a pile takes what it stands for; nothing is lost or paid twice.
  auto unit = f.seller(true);
  CashPile* top = f.cash->stack(0).back().get();
  f.cashPolicy.canPickup(*top, *unit.unit);
  f.frames(20);
  EXPECT_FLOAT_EQ(f.status->coins(), 1.05f);
  EXPECT_FLOAT_EQ(f.cash->collectedPiles(), 21.0f - 1.05f);
  sweep(f, *unit.unit);
  f.frames(20);
  EXPECT_NEAR(f.status->coins(), 21.0f, 1e-4);
  EXPECT_NEAR(f.cash->collectedPiles(), 0.0f, 1e-4);
}

TEST(CashTest, APilePaysOnceEvenWhenASecondStackTouchesItWhileItVanishes) {
  DisplayFixture f;
  f.open();
  f.cash->stackBill(2, 1.0f);
  CashPile* pile = f.cash->stack(0).front().get();
  auto player = f.seller(true);
  auto cashier = f.seller(false);
  f.cashPolicy.canPickup(*pile, *player.unit);
  f.cashPolicy.canPickup(*pile, *cashier.unit);
  EXPECT_FLOAT_EQ(f.status->coins(), 2.0f);
  f.frames(20);
  EXPECT_EQ(activePiles(f.scene), 0);
}

TEST(CashTest, UnseenCollectorsReturnThePileAtOnce) {
  DisplayFixture f;
  f.open();
  f.cash->stackBill(1, 1.0f);
  auto unit = f.seller(false);
  unit.unit->effects = false;
  sweep(f, *unit.unit);
  EXPECT_EQ(activePiles(f.scene), 0);
  EXPECT_FLOAT_EQ(f.status->coins(), 1.0f);
}

// The collecting sound repeats while the player stands among piles, and ends when the piles are
// gone or when he walks off with some still there, whether or not the area asks for a rating.
TEST(CashTest, ThePlayersCollectingSoundEndsWithThePilesOrWithHisLeaving) {
  // Outlives the scene's audio sources.
  plat::AudioSystem audio{{.voices = 4, .device = {.silent = true}, .synthesise = false}};
  DisplayFixture f;
  f.scene.provide(audio);
  f.loop.addSystem(audio);
  SFXManagerSO manager;
  auto& sfxObj = f.scene.createObject("SFX");
  sfxObj.addComponent<SFX>(
      manager, std::vector<plat::AudioSource*>{&sfxObj.addComponent<plat::AudioSource>()});
  const plat::AudioClip& clip = audio.clips().add(plat::AudioClip("coin", 48000, {0.1f, 0.1f}));
  SoundEffectSO collecting("collectCash");
  collecting.audioClips = {&clip};
  collecting.time = 0.1f;
  collecting.loopUntilCanceled = true;
  collecting.sfxManager = &manager;
  const auto sounding = [&] { return manager.channels().front().playing(); };
  f.open();
  f.cash->collectCash = &collecting;
  for (bool rating : {false, true}) {
    SCOPED_TRACE(rating ? "rating area" : "plain area");
    f.cash->rateOnFirstCash = rating;
    f.cash->stackBill(1, 1.0f);
    auto player = f.seller(true);
    f.cash->onTriggerEnter(*player.body);
    f.steps(20);
    EXPECT_TRUE(sounding()) << "repeats among the piles";
    f.cash->onTriggerExit(*player.body);
    EXPECT_FALSE(sounding()) << "walked off with piles still there";
    sweep(f, *player.unit);
    f.frames(20);
  }
  auto player = f.seller(true);
  f.cash->onTriggerEnter(*player.body);
  f.cash->onTriggerStay(*player.body);
  EXPECT_FALSE(sounding()) << "nothing left to collect";
  f.loop.removeSystem(audio);
}

TEST(CashTest, AnInactiveAreaCreditsAtOnce) {
  DisplayFixture f;
  f.open();
  f.cash->gameObject().setActive(false);
  f.cash->receive({0, 0, 0}, nullptr, 2, 1.0f, true, 2);
  EXPECT_FLOAT_EQ(f.status->coins(), 4.0f);
}

TEST(CashTest, TheAreaIsSavedAndRestoredWithSharesWhenTheGridIsTooSmall) {
  DisplayFixture f;
  f.floor(0);
  f.open();
  for (int i = 0; i < 7; ++i) f.cash->stackBill(1, 1.0f);
  f.cash->saveStatus();
  EXPECT_EQ(f.record.cashPiles, 7);

  f.record.cashPiles = 30;  // more than 20 piles can show
  f.floor(2);
  f.cash->recycle();
  EXPECT_EQ(activePiles(f.scene), 20);
  EXPECT_FLOAT_EQ(f.cash->collectedPiles(), 30.0f);
  for (int s = 0; s < 4; ++s)
    for (const auto& w : f.cash->stack(s)) {
      EXPECT_FLOAT_EQ(w->payload.multiplier, 1.5f);
      EXPECT_EQ(w->value, 3) << "the floor's tag";
    }
}

TEST(CashTest, RecyclingLandsRunningFlightsThenPutsEveryPileAway) {
  DisplayFixture f;
  f.floor(0);
  f.open();
  f.cash->stackBill(1, 1.0f);
  f.cash->receive({0, 1, 3}, nullptr, 1, 1.0f, false, 1);
  f.cash->receive({0, 1, 3}, nullptr, 1, 1.0f, false, 1);
  ASSERT_EQ(f.cash->runningFlights(), 2);
  f.record.cashPiles = 2;
  f.floor(1);
  f.cash->recycle();
  EXPECT_EQ(f.cash->runningFlights(), 0);
  EXPECT_EQ(activePiles(f.scene), 2) << "only the restored ones";
  EXPECT_FLOAT_EQ(f.cash->collectedPiles(), 2.0f);
  f.frames(30);
  EXPECT_EQ(activePiles(f.scene), 2);
  EXPECT_FLOAT_EQ(f.cash->collectedPiles(), 2.0f);
}

}  // namespace
}  // namespace bakery::testing
