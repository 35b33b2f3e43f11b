#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/autoplay/Autoplay.h"
#include "content/hud/HudAssets.h"
#include "game/records/BakeryTileStatus.h"
#include "game/save/Database.h"
#include "game/status/GameStatusSO.h"
#include "game/workers/WorkerManagerSO.h"
#include "platform/engine/Engine.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/level/GameLevel.h"

namespace app {
namespace {

// The whole loop, headless, on a save in `dataDir` ("-": in memory only).
struct Game : testsupport::GameLevel {
  explicit Game(const std::string& dataDir = "-", uint64_t seed = 5)
      : GameLevel(
            {.display = plat::EngineOptions::Display::None, .dataDir = dataDir, .seed = seed}) {}
  // Autoplay until `done` holds or `minutes` of game time have passed.
  template <class Done>
  AutoplayReport play(double minutes, Done done) {
    Autoplay autoplay(engine());
    const int total = static_cast<int>(minutes * 60.0 * 50.0);
    for (int s = 0; s < total && !done(autoplay.report()); ++s) {
      autoplay.update();
      steps(1);
    }
    return autoplay.report();
  }
};

TEST(AutoplayTest, ANewGameBakesSellsAndBuysFloorOneWithinFiveGameMinutes) {
  Game game;
  ASSERT_TRUE(game.started()) << game.error();
  const AutoplayReport r =
      game.play(5.0, [](const AutoplayReport& now) { return now.floorsUnlocked >= 1; });
  EXPECT_GE(r.floorsUnlocked, 1);
  EXPECT_GT(r.pans, 0);
  // Floor 1's price came out of what the register took in.
  EXPECT_GE(r.totalEarnings, 100.0f);
}

// A player who fixed the joystick in a corner: the autoplay steers from the pad where it waits.
TEST(AutoplayTest, SteersAJoystickFixedInEitherCorner) {
  for (const int corner : {1, 2}) {
    Game game;
    ASSERT_TRUE(game.started()) << game.error();
    game.run().hud().options.setJoystick(corner);
    const AutoplayReport r =
        game.play(5.0, [](const AutoplayReport& now) { return now.floorsUnlocked >= 1; });
    EXPECT_GE(r.floorsUnlocked, 1) << corner;
  }
}

TEST(AutoplayTest, BuysFloorZerosHutAndHiresThroughItsWindowThenUpgrades) {
  Game game;
  ASSERT_TRUE(game.started()) << game.error();
  auto* workers = bakery::WorkerManagerSO::of(game.world());
  ASSERT_NE(workers, nullptr);
  const auto upgraded = [workers] {
    for (const bakery::AIStatus& r : workers->ownedWorkers())
      if (r.level > 1) return true;
    return false;
  };
  game.play(5.0, [&](const AutoplayReport&) { return workers->ownedWorkersCount() > 0; });
  ASSERT_GT(workers->ownedWorkersCount(), 0);
  EXPECT_EQ(workers->ownedWorkers().front().tile, 0) << "the first worker is floor 0's";
  const AutoplayReport r = game.play(15.0, [&](const AutoplayReport&) { return upgraded(); });
  EXPECT_TRUE(upgraded());
  EXPECT_GE(r.floorsUnlocked, 1) << "the first hire opened floor 1";
}

TEST(AutoplayTest, LevelsUpAndCollectsBigOrdersAndABatchThroughTheButtons) {
  Game game;
  ASSERT_TRUE(game.started()) << game.error();
  const AutoplayReport r =
      game.play(20.0, [](const AutoplayReport& now) { return now.batch >= 1; });
  // Every level-up's window answered with an upgrade, every new title's closed: the play went
  // on to the titles with orders, whose collected coins and batch gems the game status holds.
  EXPECT_GE(r.playerLevel, 5);
  EXPECT_GE(r.ordersCollected, 3);
  EXPECT_EQ(r.batch, 1) << "the first batch's gems were not collected";
  EXPECT_GE(game.status().gems(), 20.0f);
  EXPECT_GE(game.status().playerLevel() + 1, r.playerLevel);
}

// The advert after floor 1's product holds the player for its countdown, then play goes on; the
// run's events are in the data folder, one JSON line each.
TEST(AutoplayTest, ANewGameLeavesItsEventsInTheDataFolderAndPlaysOnAfterTheAdvert) {
  ScratchFolder folder;
  {
    Game game(folder.path().string());
    ASSERT_TRUE(game.started()) << game.error();
    // Floor 1 costs 100: earning twice that means selling on after its advert.
    const AutoplayReport r = game.play(5.0, [](const AutoplayReport& now) {
      return now.floorsUnlocked >= 1 && now.totalEarnings >= 200.0f;
    });
    EXPECT_GE(r.floorsUnlocked, 1);
    EXPECT_GE(r.totalEarnings, 200.0f);
    game.shutdown();
  }
  std::vector<nlohmann::json> lines;
  std::ifstream in(folder / "analytics.jsonl");
  for (std::string l; std::getline(in, l);) lines.push_back(nlohmann::json::parse(l));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0]["kind"], "missionStarted");
  EXPECT_EQ(lines[0]["mission"], 1);
  auto has = [&](const char* kind, const char* name) {
    for (const auto& l : lines)
      if (l["kind"] == kind && (!name || l.value("name", "") == name)) return true;
    return false;
  };
  EXPECT_TRUE(has("missionComplete", nullptr));
  EXPECT_TRUE(has("event", "bakersChoice"));
  EXPECT_TRUE(has("event", "impression"));
}

TEST(AutoplayTest, ARestartInTheMiddleOfTheLoopKeepsEveryCoinAndFloor) {
  ScratchFolder folder;
  float coins = 0;
  float earnings = 0;
  {
    Game game(folder.path().string());
    ASSERT_TRUE(game.started()) << game.error();
    const AutoplayReport r = game.play(
        4.0, [](const AutoplayReport& now) { return now.floorsUnlocked >= 1 && now.coins > 20; });
    ASSERT_GE(r.floorsUnlocked, 1);
    // Mid-loop: goods on the display or in the cash area as the game closes.
    game.play(0.3, [](const AutoplayReport&) { return false; });
    coins = game.status().coins();
    earnings = game.status().totalEarnings();
  }
  Game again(folder.path().string());
  ASSERT_TRUE(again.started()) << again.error();
  again.steps(2);
  EXPECT_FLOAT_EQ(again.status().coins(), coins);
  EXPECT_FLOAT_EQ(again.status().totalEarnings(), earnings);
  bakery::Database& db = again.run().database();
  const auto floor0 = db.load<bakery::BakeryTileStatus>("wt", 0);
  const auto floor1 = db.load<bakery::BakeryTileStatus>("wt", 1);
  EXPECT_TRUE(floor1.unlocked);
  EXPECT_GT(floor0.pans, 0);
  // A new run starts with empty displays and cash areas.
  EXPECT_EQ(floor0.displayCookies, 0);
  EXPECT_EQ(floor0.cashPiles, 0);
  // And plays on.
  const AutoplayReport r = again.play(1.0, [](const AutoplayReport&) { return false; });
  EXPECT_GT(r.totalEarnings, earnings);
}

TEST(AutoplayTest, ProgressLinesEveryGameMinuteAndASummary) {
  Game game;
  ASSERT_TRUE(game.started()) << game.error();
  std::ostringstream out;
  const AutoplayReport r = runAutoplay(game.engine(), 2.0, false, out);
  const std::string text = out.str();
  EXPECT_NE(text.find("autoplay 01:00  coins "), std::string::npos) << text;
  EXPECT_NE(text.find("autoplay 02:00  coins "), std::string::npos) << text;
  EXPECT_NE(text.find("autoplay done: 120 game seconds"), std::string::npos) << text;
  EXPECT_NEAR(r.gameSeconds, 120.0, 0.01);
}

}  // namespace
}  // namespace app
