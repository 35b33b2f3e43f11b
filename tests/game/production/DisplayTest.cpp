#include <gtest/gtest.h>

#include "DisplayFixture.h"
#include "game/production/Customer.h"

namespace bakery::testing {
namespace {

TEST(DisplayTest, FullDisplaySaysSoAndSendsWorkersIdleUntilTheFirstSale) {
  DisplayFixture f;
  f.open();
  ASSERT_EQ(f.display->maxStock(), 45);
  f.stock(44);
  EXPECT_FALSE(f.display->isFull());
  EXPECT_TRUE(f.idles.empty());
  f.stock(1);
  EXPECT_TRUE(f.display->isFull());
  EXPECT_EQ(f.panelText, Display::kFullText);
  EXPECT_EQ(f.idles, std::vector<bool>{false});

  // Arrivals at a full display vanish, yet the display still counts them as held.
  f.stock(2);
  EXPECT_EQ(f.display->stock(), 45);
  EXPECT_FLOAT_EQ(f.display->cookies(), 47.0f);

  auto s = f.seller(true);
  f.reg->onTriggerEnter(*s.body);
  f.frames(3);
  EXPECT_LT(f.display->stock(), 45);
  EXPECT_FALSE(f.display->fullSignOn());
  EXPECT_EQ(f.backToWork, 1);
  EXPECT_EQ(f.panelText, "");
}

TEST(DisplayTest, BeyondLimitsEveryGoodShownStandsForItsShare) {
  DisplayFixture f;
  f.display->enableBeyondLimits = true;
  f.open();
  f.stock(90);
  EXPECT_EQ(f.display->stock(), 45);
  EXPECT_FLOAT_EQ(f.display->cookies(), 90.0f);
  EXPECT_FALSE(f.display->isFull());
  for (int j = 0; j < f.display->jarCount(); ++j) EXPECT_EQ(f.display->jarSize(j), 5);

  auto s = f.seller(true);
  f.reg->onTriggerEnter(*s.body);
  // One frame at 50 a second: exactly one good goes, worth two.
  f.frames(1, 0.02);
  EXPECT_EQ(f.display->stock(), 44);
  EXPECT_FLOAT_EQ(f.display->cookies(), 88.0f);
}

TEST(DisplayTest, UnloadsTheFloorsGoodsAtFiftyASecondIntoEvenJars) {
  DisplayFixture f;
  f.open();
  auto st = f.makeStack({0, 0, 0}, true, 8);  // room for 19
  st.unit->effects = false;                   // picked up at once
  for (int i = 0; i < 16; ++i) st.stack->take(f.good(1));
  for (int i = 0; i < 3; ++i) st.stack->take(f.good(2));  // another floor's: they stay
  st.unit->effects = true;
  auto& body = st.unit->gameObject().addComponent<plat::BoxCollider>(glm::vec3(0.5f));

  f.loop.frame(1.0 / 60.0);
  f.display->onTriggerEnter(body);
  f.frames(12);  // 0.2 s more
  const int left = st.stack->getDropableCount(1);
  EXPECT_GE(16 - left, 9);
  EXPECT_LE(16 - left, 12);
  f.frames(60);
  EXPECT_EQ(st.stack->getDropableCount(1), 0);
  EXPECT_EQ(st.stack->getDropableCount(2), 3);
  EXPECT_EQ(f.display->stock(), 16);
  EXPECT_FLOAT_EQ(f.display->cookies(), 16.0f);
  int lo = 99, hi = 0;
  for (int j = 0; j < f.display->jarCount(); ++j) {
    lo = std::min(lo, f.display->jarSize(j));
    hi = std::max(hi, f.display->jarSize(j));
  }
  EXPECT_LE(hi - lo, 1);

  // Leaving the volume ends the drop and lets the unit walk on.
  f.display->onTriggerExit(body);
  EXPECT_FALSE(st.stack->keepDropping());
  EXPECT_GE(st.unit->resumes, 1);
}

TEST(DisplayTest, SellsOnlyWhileSomebodyStandsAtTheRegister) {
  DisplayFixture f;
  f.open();
  f.stock(20);
  Customer* first = f.queue->current();
  ASSERT_NE(first, nullptr);
  const int order = first->orderSize();
  f.frames(30);
  EXPECT_EQ(f.display->stock(), 20) << "nobody at the register";

  auto player = f.seller(true);
  f.reg->onTriggerEnter(*player.body);
  EXPECT_TRUE(f.reg->playerSelling());
  EXPECT_TRUE(f.display->selling());
  f.frames(3);
  // One flight per good, never more than the order.
  EXPECT_EQ(f.display->stock(), 20 - order);
  EXPECT_EQ(first->pendingCookies() + first->received(), order);
  f.frames(30);
  EXPECT_EQ(first->received(), 0) << "paid and gone";
  EXPECT_NE(f.queue->current(), first);

  f.reg->onTriggerExit(*player.body);
  EXPECT_FALSE(f.reg->playerSelling());
  f.frames(1);
  EXPECT_FALSE(f.display->selling());
  EXPECT_EQ(f.display->sellJar(), -1);
  const int left = f.display->stock();
  f.frames(120);
  EXPECT_EQ(f.display->stock(), left);
}

TEST(DisplayTest, APlayerJoiningTheCashierIsNoSellerButLeavingRestoresThePanel) {
  DisplayFixture f;
  f.open();
  f.stock(5);
  plat::Color panel;
  f.reg->panelColor = [&](const plat::Color& c) { panel = c; };
  auto cashier = f.seller(false);
  auto player = f.seller(true);
  f.reg->onTriggerEnter(*cashier.body);
  f.reg->onTriggerEnter(*player.body);
  EXPECT_EQ(f.reg->sellers(), 2);
  EXPECT_FALSE(f.reg->playerSelling());
  f.reg->onTriggerExit(*player.body);
  EXPECT_EQ(panel, f.reg->normalColor);
  EXPECT_TRUE(f.display->selling()) << "the cashier still sells";
  f.reg->onTriggerExit(*cashier.body);
  f.frames(1);
  EXPECT_FALSE(f.display->selling());
}

TEST(DisplayTest, EmptyDisplayPausesTheSaleUntilTheNextUnloadingHasSettled) {
  DisplayFixture f;
  f.open();
  f.stock(2);
  auto player = f.seller(true);
  f.reg->onTriggerEnter(*player.body);
  f.frames(6);
  EXPECT_EQ(f.display->stock(), 0);
  EXPECT_TRUE(f.display->paused());
  f.stock(3);
  f.frames(10);
  EXPECT_EQ(f.display->stock(), 3) << "still paused";
  f.display->finishedDeliver(*f.makeStack().stack);
  f.frames(20);
  EXPECT_EQ(f.display->stock(), 3);
  f.frames(20);  // 0.5 s after the unloading ended
  EXPECT_LT(f.display->stock(), 3);
}

}  // namespace
}  // namespace bakery::testing
