#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/production/CollectibleUIGrab.h"
#include "game/production/CollectorUI.h"
#include "game/production/UICoinSO.h"
#include "game/production/UICollector.h"
#include "game/production/UIGemSO.h"
#include "game/save/Database.h"
#include "game/signals/GameEventListener.h"
#include "game/status/GameStatusSO.h"
#include "platform/storage/FakeClock.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/production/ProductionFixture.h"

namespace bakery::testing {
namespace {

// A stack counter on its own label: what the player reads over the stack.
struct CounterFixture : ProductionFixture {
  CounterFixture() {
    plat::GameObject& o = scene.createObject("counter");
    o.setActive(false);
    o.addComponent<plat::RectTransform>();
    label = &o.addComponent<plat::Label>();
    label->setColor(authored);
    ui = &o.addComponent<CollectorUI>();
    ui->collected.reset(label);
    o.setActive(true);
  }
  float scale() const { return label->transform().localScale().x; }

  plat::Color authored{0.9f, 0.8f, 0.1f, 1.0f};
  plat::Label* label = nullptr;
  CollectorUI* ui = nullptr;
};

TEST(StackCounter, CountsBlinksWhenFullAndComesBackInItsColour) {
  CounterFixture f;
  f.ui->updateProgress(3, 8);
  EXPECT_EQ(f.label->text(), "3/8");
  EXPECT_FALSE(f.ui->blinking());

  f.ui->updateProgress(8, 8);
  EXPECT_EQ(f.label->text(), CollectorUI::kFullText);
  EXPECT_EQ(f.label->color(), f.ui->fullColor);
  ASSERT_TRUE(f.ui->blinking());
  float lo = 10.0f, hi = 0.0f;
  for (int i = 0; i < 100; ++i) {  // two seconds: two full swells
    f.steps(1);
    lo = std::min(lo, f.scale());
    hi = std::max(hi, f.scale());
  }
  EXPECT_GE(lo, 1.0f - 1e-4f);
  EXPECT_LT(lo, 1.05f) << "it shrinks back between swells";
  EXPECT_GT(hi, 1.2f);
  EXPECT_LE(hi, 1.0f + CollectorUI::kBlinkExtraSize + 0.05f);

  f.ui->updateProgress(8, 8);  // still full: nothing restarts
  EXPECT_TRUE(f.ui->blinking());

  f.ui->updateProgress(7, 8);
  EXPECT_EQ(f.label->text(), "7/8");
  EXPECT_EQ(f.label->color(), f.authored);
  EXPECT_FALSE(f.ui->blinking());
  const float left = f.scale();
  f.steps(10);
  EXPECT_FLOAT_EQ(f.scale(), left) << "stopped: no more ticks, the scale stays";
  EXPECT_FALSE(f.movers.isRegistered(*f.ui));
}

TEST(StackCounter, TheRealStackTellsItOnEveryChange) {
  CounterFixture f;
  auto s = f.makeStack();
  s.stack->collectorUI = [&](int cur, int max) { f.ui->updateProgress(cur, max); };
  s.stack->hardUpgrade(0);
  EXPECT_EQ(f.label->text(), "0/5");
  for (int i = 0; i < 5; ++i) s.stack->take(f.good(1));
  EXPECT_TRUE(f.ui->blinking());
  s.stack->reset();
  EXPECT_EQ(f.label->text(), "0/5") << "a reset stack counts from nothing again";
  EXPECT_FALSE(f.ui->blinking());
}

// Rewards lying in the world, a HUD collector they fly to, and the status they pay into.
struct RewardFixture : ProductionFixture {
  RewardFixture() {
    status.load();
    coinType.gameStatus = gemType.gameStatus = &status;
    coinType.uiCollector = &toCoins;
    gemType.uiCollector = &toGems;
    coinCounter = &hudEnd("CoinCounter", toCoins);
    gemCounter = &hudEnd("GemCounter", toGems);
  }

  UICollector& hudEnd(const char* name, GameEventComponentSO& signal) {
    plat::GameObject& o = scene.createObject(name);
    o.setActive(false);
    o.transform().setPosition({4, 6, 0});
    auto& c = o.addComponent<UICollector>();
    void (UICollector::*collect)(plat::Component&) = &UICollector::collect;
    o.addComponent<GameEventComponentListener>(
        signal, GameAction<plat::Component&>::bind(o, collect, "UICollector", "collect"));
    o.setActive(true);
    return c;
  }
  Cookie& reward(UICollectibleSO& type, int value, bool isGem = true) {
    Cookie& c = good(value, {0, 0, 2}, isGem);
    c.type = &type;
    return c;
  }

  std::unique_ptr<plat::SettingsStore> store = plat::SettingsStore::inMemory();
  Database db{*store};
  plat::FakeClock clock{1700000000, 0};
  GameStatusSO status{db, clock};
  GameEventComponentSO toCoins, toGems;
  UICoinSO coinType;
  UIGemSO gemType;
  UICollector* coinCounter = nullptr;
  UICollector* gemCounter = nullptr;
};

TEST(HudRewards, ACoinPaysItsValueTimesItsMultiplierOnArrivalNotBefore) {
  RewardFixture f;
  auto s = f.makeStack();
  Cookie& coin = f.reward(f.coinType, 4, false);
  coin.param = UICollectMultiplier{2.5f};
  const float before = f.status.coins();
  s.stack->take(coin);
  EXPECT_EQ(s.stack->collectedItems(), 0) << "a reward never enters the stack";
  EXPECT_EQ(f.coinCounter->flights(), 1);
  EXPECT_EQ(coin.gameObject().layer(), CollectibleUIGrab::kHudLayer);
  f.steps(25);
  EXPECT_FLOAT_EQ(f.status.coins(), before) << "half way: not paid yet";
  EXPECT_TRUE(coin.gameObject().activeSelf());
  f.steps(30);
  EXPECT_FLOAT_EQ(f.status.coins(), before + 10.0f);
  EXPECT_FALSE(coin.gameObject().activeSelf()) << "back in its pool";
  EXPECT_EQ(f.coinCounter->flights(), 0);
  EXPECT_NE(coin.gameObject().layer(), CollectibleUIGrab::kHudLayer) << "its own layer again";
}

TEST(HudRewards, AUnitNobodySeesOrACounterNobodyHoldsPaysAtOnce) {
  struct Case {
    const char* name;
    bool effects;
    bool listener;
  };
  for (const Case c : {Case{"effects off", false, true}, Case{"no HUD collector", true, false}}) {
    RewardFixture f;
    if (!c.listener) f.gemCounter->gameObject().setActive(false);
    auto s = f.makeStack();
    s.unit->effects = c.effects;
    Cookie& gem = f.reward(f.gemType, 1);
    const float before = f.status.gems();
    s.stack->take(gem);
    EXPECT_FLOAT_EQ(f.status.gems(), before + 1.0f) << c.name;
    EXPECT_FALSE(gem.gameObject().activeSelf()) << c.name;
    EXPECT_EQ(f.gemCounter->flights(), 0) << c.name;
  }
}

TEST(HudRewards, OneGemTouchedByTwoStacksOrTwiceGivesOneGem) {
  for (const bool effects : {true, false}) {
    RewardFixture f;
    auto a = f.makeStack({0, 0, 0});
    auto b = f.makeStack({0, 0, 1});
    a.unit->effects = b.unit->effects = effects;
    Cookie& gem = f.reward(f.gemType, 1);
    const float before = f.status.gems();
    a.stack->take(gem);
    b.stack->take(gem);
    a.stack->take(gem);
    f.steps(60);
    EXPECT_FLOAT_EQ(f.status.gems(), before + 1.0f) << "effects " << effects;
    // Back from its pool it is a new reward.
    Cookie& again = f.reward(f.gemType, 1);
    a.stack->take(again);
    f.steps(60);
    EXPECT_FLOAT_EQ(f.status.gems(), before + 2.0f) << "effects " << effects;
  }
}

TEST(HudRewards, CancelLandsEveryFlightOnceAndAlreadyPaidFlightsPayNothing) {
  RewardFixture f;
  auto s = f.makeStack();
  const float before = f.status.gems();
  s.stack->take(f.reward(f.gemType, 1));
  f.steps(10);
  s.stack->take(f.reward(f.gemType, 1));
  // A gem of an award stream, paid before it flies.
  Cookie& paid = f.good(1, {0, 0, 2}, true);
  f.gemCounter->collect(paid);
  ASSERT_EQ(f.gemCounter->flights(), 3);
  f.gemCounter->cancelCollect();
  EXPECT_EQ(f.gemCounter->flights(), 0);
  EXPECT_FLOAT_EQ(f.status.gems(), before + 2.0f);
  EXPECT_FALSE(paid.gameObject().activeSelf());
  f.steps(60);
  EXPECT_FLOAT_EQ(f.status.gems(), before + 2.0f) << "nothing lands twice";
}

TEST(HudRewards, ArrivalsCloseTogetherGiveOnePulse) {
  RewardFixture f;
  auto s = f.makeStack();
  const glm::vec3 normal = f.gemCounter->transform().localScale();
  s.stack->take(f.reward(f.gemType, 1));
  f.steps(1);
  s.stack->take(f.reward(f.gemType, 1));  // lands one step (0.02 s) after the first
  int pulses = 0;
  bool was = false;
  float biggest = 0.0f;
  for (int i = 0; i < 70; ++i) {
    f.steps(1);
    if (f.gemCounter->pulsing() && !was) ++pulses;
    was = f.gemCounter->pulsing();
    biggest = std::max(biggest, f.gemCounter->transform().localScale().x);
  }
  EXPECT_EQ(pulses, 1);
  EXPECT_GT(biggest, normal.x * 1.05f);
  EXPECT_LE(biggest, normal.x * UICollector::kPulseScale + 1e-4f);
  EXPECT_FLOAT_EQ(f.gemCounter->transform().localScale().x, normal.x);
}

TEST(HudRewards, TheFlightFollowsTheCounterWhereItIsNow) {
  RewardFixture f;
  auto s = f.makeStack();
  Cookie& gem = f.reward(f.gemType, 1);
  gem.uiCollectScale = 2.0f;
  s.stack->take(gem);
  f.steps(25);
  f.gemCounter->transform().setPosition({-4, 8, 3});  // the camera moved
  f.steps(24);
  EXPECT_LT(glm::length(gem.transform().position() - glm::vec3(-4, 8, 3)), 0.05f);
  EXPECT_NEAR(gem.transform().localScale().x, 2.0f, 0.02f);
}

}  // namespace
}  // namespace bakery::testing
