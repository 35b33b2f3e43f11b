// The player level and the Big Orders in the main level as the app assembles it: scooping earns
// points and levels, the level-up window's choice is felt by the baker, a title opens its order,
// the order is scooped, collected from the HUD card, cools down and fills a batch whose gems
// are collected in the Big Orders window; a restart keeps all of it and counts the time away.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/hud/HudAssets.h"
#include "content/levels/GameRun.h"
#include "content/progression/ProgressionRun.h"
#include "content/units/UnitKit.h"
#include "game/production/Cookie.h"
#include "game/progression/BigOrdersPopup.h"
#include "game/progression/CurrentJobInfo.h"
#include "game/progression/JobElement.h"
#include "game/status/GameStatusSO.h"
#include "game/ui/DebugTool.h"
#include "game/ui/PopupManager.h"
#include "game/ui/UIButton.h"
#include "game/units/IPlayerAnalytics.h"
#include "game/units/LevelUp.h"
#include "game/units/Player.h"
#include "game/units/PlayerLevel.h"
#include "game/world/BakeryWorld.h"
#include "game/world/NewTilePopup.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/storage/DateTicks.h"
#include "platform/ui/Label.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/level/GameLevel.h"

namespace content {
namespace {

constexpr int64_t kHour = 3600 * plat::ticks::kPerSecond;
const int64_t kMorning = plat::ticks::fromCivil({2024, 3, 9, 9, 0, 0, 0});

// The main level with the debug page, saving into `dir`, its clock starting at `now`.
struct Bakery : testsupport::GameLevel {
  Bakery(const std::string& dir, int64_t now,
         plat::EngineOptions::Display display = plat::EngineOptions::Display::None)
      : GameLevel({.display = display,
                   .dataDir = dir,
                   .seed = 5,
                   .clockStart = plat::EngineOptions::ClockStart{now, 0}},
                  {.debugPage = true}) {
    if (started()) seconds(0.2f);
  }

  void seconds(float s) { steps(static_cast<int>(s / 0.02f + 0.5f)); }
  bakery::JobsManagerSO& jobs() { return *run().progression().jobs; }
  bakery::Player& player() { return *world()->currentPlayer()->getComponent<bakery::Player>(); }
  bakery::PlayerLevel& level() { return *UnitKit::of(scene()).playerLevel.value.get(); }
  template <class W>
  W* window(const char* name) {
    plat::GameObject* o = scene().find(name);
    return o && !o->destroying() ? o->getComponent<W>() : nullptr;
  }
  // The baker picks up `n` goods of product `good`, as its stack reports each one.
  void scoop(int good, int n) {
    if (!good_) good_ = &scene().createObject("Good").addComponent<bakery::Cookie>();
    good_->bakedGood = good;
    for (int i = 0; i < n; ++i) player().itemCollected(*good_);
  }
  // Taps the button named `name` below `under` (the whole scene when null).
  bool tap(const char* name, plat::GameObject* under = nullptr) {
    plat::Transform* t = under ? under->transform().find(name) : nullptr;
    plat::GameObject* o = t ? &t->gameObject() : (under ? nullptr : scene().find(name));
    auto* b = o && o->activeInHierarchy() ? o->getComponent<bakery::UIButton>() : nullptr;
    if (!b || !b->interactable()) return false;
    b->tap();
    seconds(0.5f);  // the press animation, then the action
    return true;
  }
  bakery::DebugTool& debug() { return *scene().find("Debug")->getComponent<bakery::DebugTool>(); }
  std::string cardText() {
    plat::Transform* t = scene().find("CurrentJob")->transform().find("Description");
    return t->children().front()->gameObject().getComponent<plat::Label>()->text();
  }

  bakery::Cookie* good_ = nullptr;
};

// The level-up choices as the analytics would get them.
struct Choices : bakery::IPlayerAnalytics {
  void levelUpChoice(int floor, int plevel, int choice) override {
    seen.push_back({floor, plevel, choice});
  }
  std::vector<std::array<int, 3>> seen;
};

TEST(PlayerLevelInTheGame, ScoopingLevelsUpAndTheChosenUpgradeIsFeltAndKept) {
  ScratchFolder dir;
  float baseSpeed = 0;
  {
    Choices choices;
    Bakery game(dir.path().string(), kMorning);
    game.run().progression().analytics = &choices;
    baseSpeed = game.player().walkSpeed;
    EXPECT_EQ(game.level().goal(), 30);
    game.scoop(0, 29);
    EXPECT_EQ(game.status().playerLevel(), 0);
    game.scoop(0, 1);
    EXPECT_EQ(game.status().playerLevel(), 1);
    EXPECT_EQ(game.level().goal(), 40);
    game.seconds(2.0f);  // "升级!" floats for a moment, then the window
    auto* up = game.window<bakery::LevelUp>("LevelUp");
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->plevel(), 2);
    // Both choices pressed at once, as a quick thumb may: one upgrade, the first.
    const auto pick = [up](const char* card) {
      plat::Transform* t = up->transform().find(card);
      t = t ? t->find("Pick") : nullptr;
      return t ? t->gameObject().getComponent<bakery::UIButton>() : nullptr;
    };
    ASSERT_NE(pick("Speed"), nullptr);
    ASSERT_NE(pick("Capacity"), nullptr);
    pick("Speed")->tap();
    pick("Capacity")->tap();
    game.seconds(1.0f);
    EXPECT_EQ(game.window<bakery::LevelUp>("LevelUp"), nullptr);
    EXPECT_EQ(game.player().upgradeProgress().speedBoostCount, 1);
    EXPECT_EQ(game.player().upgradeProgress().capacityBoost, 0);
    EXPECT_FLOAT_EQ(game.player().walkSpeed, baseSpeed * 1.02f);
    // Reported once: on floor 0, at level 2, speed.
    EXPECT_EQ(choices.seen, (std::vector<std::array<int, 3>>{{0, 2, 1}}));
    game.scoop(0, 7);
  }
  Bakery again(dir.path().string(), kMorning + kHour);
  EXPECT_EQ(again.status().playerLevel(), 1);
  EXPECT_EQ(again.status().playerLevelProgress(), 7);
  EXPECT_EQ(again.level().goal(), 40);
  EXPECT_FLOAT_EQ(again.player().walkSpeed, baseSpeed * 1.02f);
}

TEST(BigOrdersInTheGame, ATitlesOrderIsScoopedCollectedCooledAndFillsABatch) {
  ScratchFolder dir;
  int good = 0;
  {
    Bakery game(dir.path().string(), kMorning);
    EXPECT_FALSE(game.run().progression().jobsReady.ready());
    game.debug().advancePlayer10Levels();  // to level 11: title 3 ("Baker") and its order
    EXPECT_EQ(game.status().playerLevel(), 10);
    game.seconds(2.0f);
    auto* title = game.window<bakery::NewTilePopup>("NewTilePopup");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(game.jobs().isUnlocked(1));  // the orders of the titles passed on the way
    EXPECT_TRUE(game.jobs().isUnlocked(2));
    EXPECT_TRUE(game.jobs().isUnlocked(3));
    EXPECT_TRUE(game.run().progression().jobsReady.ready());
    // One window for each of the three titles passed, each naming the newest.
    for (int i = 0; i < 3; ++i) {
      title = game.window<bakery::NewTilePopup>("NewTilePopup");
      ASSERT_NE(title, nullptr) << i;
      game.seconds(2.0f);  // its close button shows after a moment
      ASSERT_TRUE(game.tap("Close", &title->gameObject())) << i;
      game.seconds(0.5f);
    }
    EXPECT_FALSE(game.run().hud().popupManager.value->hasActiveWindow());

    // The card shows the order of the baker's floor.
    const auto* card = game.window<bakery::CurrentJobInfo>("CurrentJob");
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->job());
    const bakery::Job order = *card->job();
    good = order.bakedGood;
    EXPECT_EQ(game.cardText(),
              "Scoop <color=#FFFF00>" + std::to_string(int(order.goal)) + "</color> 曲奇");
    game.scoop(good, static_cast<int>(order.goal));
    game.seconds(0.5f);
    EXPECT_TRUE(game.run().progression().jobCompleted.ready());
    const float coins = game.status().coins();
    ASSERT_TRUE(game.tap("JobCollect"));
    EXPECT_FLOAT_EQ(game.status().coins(), coins + static_cast<float>(order.reward));
    game.tap("JobCollect");  // the card goes away as it pays: a quick second tap pays nothing
    EXPECT_FLOAT_EQ(game.status().coins(), coins + static_cast<float>(order.reward));

    // The cool-down counts down with the game, and five minutes at once on the debug page.
    const float timer = game.jobs().currentJobs()[order.id].timer;
    game.seconds(2.0f);
    EXPECT_LT(game.jobs().currentJobs()[order.id].timer, timer - 1.5f);
    for (int i = 0; i < 3; ++i) game.debug().advanceTime5Minutes();  // 675 s for this title
    game.seconds(0.1f);
    EXPECT_TRUE(game.jobs().currentJobs()[order.id].available);

    // Two more orders fill the first batch of three; its gems are collected in the window.
    for (int i = 0; i < 2; ++i) {
      game.debug().completeBigOrder();
      game.seconds(0.5f);
      ASSERT_TRUE(game.tap("JobCollect")) << i;
    }
    EXPECT_TRUE(game.jobs().batchComplete());
    ASSERT_TRUE(game.tap("BigOrdersButton"));
    game.seconds(1.0f);
    auto* popup = game.window<bakery::BigOrdersPopup>("BigOrdersPopup");
    ASSERT_NE(popup, nullptr);
    const float gems = game.status().gems();
    ASSERT_TRUE(game.tap("BatchCollect", &popup->gameObject()));
    EXPECT_FLOAT_EQ(game.status().gems(), gems + 20.0f);
    EXPECT_FALSE(game.tap("BatchCollect", &popup->gameObject()));
    EXPECT_EQ(game.jobs().currentBatch().bakedGood, 1);
    ASSERT_TRUE(game.tap("Close", &popup->gameObject()));
    // One order left cooling when the game closes.
    game.debug().completeBigOrder();
    game.seconds(0.2f);
  }
  // An hour later the cooling orders are back; the orders and the batch were kept.
  Bakery again(dir.path().string(), kMorning + kHour);
  EXPECT_EQ(again.jobs().currentBatch().bakedGood, 1);
  EXPECT_EQ(again.jobs().collectedOrders(), 3);
  EXPECT_EQ(again.jobs().completedOrders(), 4);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_TRUE(again.jobs().isUnlocked(i)) << i;
    EXPECT_TRUE(again.jobs().currentJobs()[i].available) << i;
  }
  EXPECT_TRUE(again.run().progression().jobCompleted.ready());  // the fourth waits
  (void)good;
}

TEST(BigOrdersInTheGame, ATitleReachedAsTheGameEndsHasItsOrderAfterARestartAndKeepsIt) {
  ScratchFolder dir;
  {
    Bakery game(dir.path().string(), kMorning);
    game.scoop(0, 30 + 40);  // to level 3: "Apprentice Baker", the first title with an order
    EXPECT_EQ(game.status().playerLevel(), 2);
    EXPECT_FALSE(game.jobs().isUnlocked(1));  // its window was still to come
  }
  int good = 0;
  {
    Bakery game(dir.path().string(), kMorning + kHour);
    ASSERT_TRUE(game.jobs().isUnlocked(1));
    EXPECT_TRUE(game.run().progression().jobsReady.ready());
    good = game.jobs().currentJobs()[1].bakedGood;
    game.scoop(good, 5);
    EXPECT_FLOAT_EQ(game.jobs().currentJobs()[1].progress, 5.0f);
  }
  // Unlocked once: the next start leaves it, and what was scooped for it, as it was.
  Bakery again(dir.path().string(), kMorning + 2 * kHour);
  EXPECT_TRUE(again.jobs().isUnlocked(1));
  EXPECT_EQ(again.jobs().currentJobs()[1].bakedGood, good);
  EXPECT_FLOAT_EQ(again.jobs().currentJobs()[1].progress, 5.0f);
}

// Pictures for a person to look at, as the player sees them (build/…/progression-*.png): the
// level widget, the level-up window, the new-title window, the card scooping and done, and the
// Big Orders window with a waiting, a cooling and a locked order.
TEST(ProgressionPictures, TheLevelTheWindowsAndTheOrders) {
  ScratchFolder dir;
  Bakery game(dir.path().string(), kMorning, plat::EngineOptions::Display::Offscreen);
  if (!game.started()) GTEST_SKIP() << game.error();
  const auto take = [&](const std::string& what) {
    game.seconds(0.04f);
    game.picture("progression-" + what + ".png");
  };
  game.scoop(0, 12);
  take("widget");
  game.scoop(0, 18);
  game.seconds(2.5f);
  ASSERT_NE(game.window<bakery::LevelUp>("LevelUp"), nullptr);
  take("levelup");
  ASSERT_TRUE(game.tap("Pick", &game.window<bakery::LevelUp>("LevelUp")->gameObject()));
  game.seconds(1.0f);
  game.debug().advancePlayer10Levels();
  game.seconds(2.5f);
  ASSERT_NE(game.window<bakery::NewTilePopup>("NewTilePopup"), nullptr);
  take("newtitle");
  // One window for each title passed (four, to level 12).
  for (int i = 0; i < 8; ++i) {
    auto* title = game.window<bakery::NewTilePopup>("NewTilePopup");
    if (!title) break;
    game.seconds(2.0f);
    game.tap("Close", &title->gameObject());
    game.seconds(0.5f);
  }
  game.seconds(0.5f);
  const auto* card = game.window<bakery::CurrentJobInfo>("CurrentJob");
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(card->job());
  const bakery::Job order = *card->job();
  game.scoop(order.bakedGood, static_cast<int>(order.goal) / 3);
  take("card");
  game.scoop(order.bakedGood, static_cast<int>(order.goal));
  game.seconds(0.5f);
  take("card-done");
  game.debug().completeBigOrder();
  game.seconds(0.5f);
  ASSERT_TRUE(game.tap("BigOrdersButton"));
  game.seconds(1.0f);
  auto* popup = game.window<bakery::BigOrdersPopup>("BigOrdersPopup");
  ASSERT_NE(popup, nullptr);
  take("window");
  // Collected, the first order shows its cool-down.
  ASSERT_TRUE(game.tap("Collect", &popup->gameObject()));
  game.seconds(1.5f);
  take("window-cooling");
  int cooling = 0;
  for (bakery::JobElement* e : popup->gameObject().getComponentsInChildren<bakery::JobElement>()) {
    const bakery::Job* j = e->job();
    if (!j || !j->unlocked || j->available || j->unclaimed) continue;
    ++cooling;
    const plat::Transform* status = e->transform().find("Status");
    ASSERT_TRUE(status && !status->children().empty());
    EXPECT_NE(status->children().front()->gameObject().getComponent<plat::Label>()->text(),
              "Collect")
        << "a cooling order offers nothing to collect";
  }
  EXPECT_EQ(cooling, 1);
}

}  // namespace
}  // namespace content
