// The awards in the main level as the app assembles it: the game's own events count, the
// Awards button shows from the first floor bought, a waiting goal's gems are collected in the
// window once, and a restart keeps it all.
#include <gtest/gtest.h>

#include <string>

#include "content/levels/GameRun.h"
#include "content/progression/ProgressionRun.h"
#include "game/production/Cookie.h"
#include "game/progression/AwardManagerSO.h"
#include "game/progression/AwardsPopup.h"
#include "game/status/GameStatusSO.h"
#include "game/ui/UIBasicElement.h"
#include "game/ui/UIButton.h"
#include "game/units/Player.h"
#include "game/world/BakeSelection.h"
#include "game/world/BakeryWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/storage/DateTicks.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/level/GameLevel.h"

namespace content {
namespace {

using Id = bakery::AwardManagerSO;
const int64_t kMorning = plat::ticks::fromCivil({2024, 3, 9, 9, 0, 0, 0});
constexpr int64_t kHour = 3600 * plat::ticks::kPerSecond;

struct Bakery : testsupport::GameLevel {
  Bakery(const std::string& dir, int64_t now,
         plat::EngineOptions::Display display = plat::EngineOptions::Display::None)
      : GameLevel({.display = display,
                   .dataDir = dir,
                   .seed = 5,
                   .clockStart = plat::EngineOptions::ClockStart{now, 0}}) {
    if (started()) seconds(0.2f);
  }
  void seconds(float s) { steps(static_cast<int>(s / 0.02f + 0.5f)); }
  bakery::AwardManagerSO& awards() { return *run().progression().awards; }
  bool tap(const char* name, plat::GameObject* under = nullptr) {
    plat::Transform* t = under ? under->transform().find(name) : nullptr;
    plat::GameObject* o = t ? &t->gameObject() : (under ? nullptr : scene().find(name));
    auto* b = o && o->activeInHierarchy() ? o->getComponent<bakery::UIButton>() : nullptr;
    if (!b || !b->interactable()) return false;
    b->tap();
    seconds(0.5f);
    return true;
  }
  // Buys the loaded floor still for sale and picks its first product.
  void buyNextFloor() {
    world()->debugUnlockTile();
    seconds(0.6f);
    plat::GameObject* window = scene().find("BakeSelection");
    ASSERT_NE(window, nullptr);
    window->getComponent<bakery::BakeSelection>()->choose(0);
    seconds(1.6f);
  }
  bool buttonShown() {
    plat::GameObject* o = scene().find("Awards");
    auto* e = o ? o->getComponent<bakery::UIBasicElement>() : nullptr;
    return e && !e->hidden();
  }
};

TEST(AwardsInTheGame, FloorsBoughtEarnAGoalWhoseGemsAreCollectedOnceAndKept) {
  ScratchFolder dir;
  {
    Bakery game(dir.path().string(), kMorning);
    ASSERT_TRUE(game.started()) << game.error();
    EXPECT_FALSE(game.run().progression().awardsReady.ready());
    EXPECT_FALSE(game.buttonShown());
    // The baker's pick-ups count.
    bakery::Cookie& good = game.scene().createObject("Good").addComponent<bakery::Cookie>();
    game.world()->currentPlayer()->getComponent<bakery::Player>()->itemCollected(good);
    EXPECT_FLOAT_EQ(game.awards().currentGoal(Id::kGoodsCollected).progress, 1.0f);
    // The first floor bought shows the button.
    ASSERT_NO_FATAL_FAILURE(game.buyNextFloor());
    EXPECT_TRUE(game.run().progression().awardsReady.ready());
    EXPECT_TRUE(game.buttonShown());
    EXPECT_FLOAT_EQ(game.awards().currentGoal(Id::kFloorsUnlocked).progress, 1.0f);
    EXPECT_FALSE(game.run().progression().goalReached.ready());
    ASSERT_NO_FATAL_FAILURE(game.buyNextFloor());  // the second floor reaches bronze
    EXPECT_TRUE(game.run().progression().goalReached.ready());

    ASSERT_TRUE(game.tap("AwardsButton"));
    game.seconds(1.0f);
    plat::GameObject* o = game.scene().find("AwardsPopup");
    ASSERT_NE(o, nullptr);
    auto* popup = o->getComponent<bakery::AwardsPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_FALSE(popup->goals().empty());
    EXPECT_EQ(popup->goals().front().name, "Unlock 2 floors");  // waiting goals first
    const float gems = game.status().gems();
    ASSERT_TRUE(game.tap("Collect", o));
    EXPECT_FLOAT_EQ(game.status().gems(), gems + 5.0f);
    EXPECT_FALSE(game.tap("Collect", o));  // a second tap pays nothing
    EXPECT_FLOAT_EQ(game.status().gems(), gems + 5.0f);
    EXPECT_EQ(popup->medals(), 1);
    EXPECT_FALSE(game.run().progression().goalReached.ready());
    ASSERT_TRUE(game.tap("Close", o));
  }
  Bakery again(dir.path().string(), kMorning + kHour);
  EXPECT_TRUE(again.run().progression().awardsReady.ready());
  EXPECT_FALSE(again.run().progression().goalReached.ready());
  EXPECT_EQ(again.awards().claimedCount(), 1);
  EXPECT_EQ(again.awards().currentGoal(Id::kFloorsUnlocked).level, 2);
}

// A picture for a person to look at (build/…/awards-window.png): the Awards window with a goal
// to collect, one collected and the goals under way.
TEST(AwardsPictures, TheAwardsWindow) {
  ScratchFolder dir;
  Bakery game(dir.path().string(), kMorning, plat::EngineOptions::Display::Offscreen);
  if (!game.started()) GTEST_SKIP() << game.error();
  ASSERT_NO_FATAL_FAILURE(game.buyNextFloor());
  ASSERT_NO_FATAL_FAILURE(game.buyNextFloor());
  game.awards().add(Id::kCustomersServed, 10);
  game.seconds(0.5f);
  game.picture("awards-hud.png");
  ASSERT_TRUE(game.tap("AwardsButton"));
  game.seconds(1.0f);
  plat::GameObject* o = game.scene().find("AwardsPopup");
  ASSERT_NE(o, nullptr);
  ASSERT_TRUE(game.tap("Collect", o));
  game.seconds(1.5f);
  game.picture("awards-window.png");
}

}  // namespace
}  // namespace content
