#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "game/effects/EightTrace.h"
#include "game/save/Database.h"
#include "game/signals/GameEventListener.h"
#include "game/status/GameStatusSO.h"
#include "platform/storage/FakeClock.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/effects/EffectsFixture.h"

namespace bakery {
namespace {

class EightTraceTest : public testing::EffectsFixture {
 protected:
  // A status as loaded at the start of the game's `session`th start (0: the very first).
  void startSession(int session) {
    for (int i = 0; i <= session; ++i) {
      status = std::make_unique<GameStatusSO>(db, clock);
      status->load();
      status->save();
    }
    ASSERT_EQ(status->sessionCount(), session);
  }
  EightTrace& make() {
    canvas = &plat::makeCanvas(scene_, "HUD");
    plat::RectTransform& area = plat::makeUiObject(scene_, "Eight", &canvas->transform());
    area.place({0.5f, 0}, {400, 160}, {0, 600});
    hand = &plat::makeUiObject(scene_, "Hand", &area.transform());
    area.gameObject().setActive(false);
    EightTrace& e = area.gameObject().addComponent<EightTrace>();
    e.point.reset(hand);
    e.gameStatus = status.get();
    area.gameObject().setActive(true);
    return e;
  }

  std::unique_ptr<plat::SettingsStore> store = plat::SettingsStore::inMemory();
  Database db{*store};
  plat::FakeClock clock{638'000'000'000'000'000};
  std::unique_ptr<GameStatusSO> status;
  plat::Canvas* canvas = nullptr;
  plat::RectTransform* hand = nullptr;
};

// On the very first start the hand sits on the eight's crossing, then follows
// (cos(ang) 200, sin(2 ang) 80): on this canvas, where y grows upward, it first goes right
// and down.
TEST_F(EightTraceTest, TracesTheFigureFromItsCrossing) {
  startSession(0);
  EightTrace& e = make();
  steps(1);  // its start, then its first step
  EXPECT_GT(hand->anchoredPosition().x, 0.0f);
  EXPECT_LT(hand->anchoredPosition().y, 0.0f);
  int done = 1;
  for (int to : {2, 25, 78, 157, 236, 314, 600}) {
    steps(to - done);
    done = to;
    SCOPED_TRACE(to);
    const float ang = EightTrace::kStartAngle + 0.02f * static_cast<float>(to);
    // Step lengths add up in single precision: a thousandth of a radian over 600 steps.
    EXPECT_NEAR(e.angle(), ang, 1e-3f);
    EXPECT_NEAR(hand->anchoredPosition().x, std::cos(e.angle()) * 200.0f, 1e-3f);
    EXPECT_NEAR(hand->anchoredPosition().y, std::sin(2.0f * e.angle()) * 80.0f, 1e-3f);
  }
}

TEST_F(EightTraceTest, WaitsAtTheCrossingUntilItsFirstStep) {
  startSession(0);
  make();
  scene_.runPendingStarts();
  EXPECT_NEAR(hand->anchoredPosition().x, 0.0f, 1e-4f);
  EXPECT_NEAR(hand->anchoredPosition().y, 0.0f, 1e-4f);
}

// Drawn at the design size, so on a screen half as big its place and size are halved.
TEST_F(EightTraceTest, IsScaledByTheDesignerScale) {
  startSession(0);
  EightTrace& e = make();
  auto* rt = e.gameObject().getComponent<plat::RectTransform>();
  EXPECT_FLOAT_EQ(rt->anchoredPosition().y, 300.0f);
  EXPECT_FLOAT_EQ(e.transform().localScale().x, 0.5f);
}

TEST_F(EightTraceTest, OnALaterStartItIsGoneBeforeItsFirstStep) {
  startSession(1);
  EightTrace& e = make();
  plat::Weak<plat::GameObject> obj(e.gameObject());
  const int movers = movers_.moverCount();
  steps(1);
  EXPECT_FALSE(alive(obj));
  EXPECT_LT(movers_.moverCount(), movers);
}

// The settings window (or the first steer) raises the signal the trace listens to.
TEST_F(EightTraceTest, TheSignalRemovesIt) {
  startSession(0);
  EightTrace& e = make();
  GameEventSO disable;
  e.gameObject().addComponent<GameEventListener>(
      disable, GameAction<>::bind(e.gameObject(), &EightTrace::destroyOnTouch, "EightTrace",
                                  "destroyOnTouch"));
  plat::Weak<plat::GameObject> obj(e.gameObject());
  steps(50);
  ASSERT_TRUE(alive(obj));
  disable.rise();
  steps(1);
  EXPECT_FALSE(alive(obj));
  EXPECT_EQ(disable.listenerCount(), 0);
}

}  // namespace
}  // namespace bakery
