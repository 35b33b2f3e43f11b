#include <gtest/gtest.h>

#include "content/hud/MainHud.h"
#include "content/levels/GameRun.h"
#include "content/levels/Levels.h"
#include "game/records/BakeryTileStatus.h"
#include "game/save/Database.h"
#include "game/status/GameStatusSO.h"
#include "game/ui/PopupManager.h"
#include "game/world/BakeSelection.h"
#include "game/world/BakedGoodInfo.h"
#include "game/world/BakeryTile.h"
#include "game/world/BakeryWorld.h"
#include "game/world/OvenProductSO.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/level/GameLevel.h"

namespace content {
namespace {

// The main level with its HUD, on an offscreen engine saving into `dataDir`.
struct MainGame : testsupport::GameLevel {
  explicit MainGame(const std::string& dataDir) : GameLevel({.dataDir = dataDir, .seed = 7}) {
    if (started()) steps(5);
  }
  bakery::BakeSelection* choiceWindow() {
    plat::GameObject* o = scene().find("BakeSelection");
    return o ? o->getComponent<bakery::BakeSelection>() : nullptr;
  }
};

TEST(MainHud, CoinCounterCountsUpToTheCoinsHeld) {
  ScratchFolder dir;
  MainGame game(dir.path().string());
  if (!game.started()) GTEST_SKIP() << game.error();
  EXPECT_EQ(game.label("CoinsNumber"), "0");
  game.status().rewardCoins(5000);
  game.steps(25);  // half-way through the count
  const std::string mid = game.label("CoinsNumber");
  EXPECT_NE(mid, "0");
  EXPECT_NE(mid, "5000");
  game.steps(40);
  EXPECT_EQ(game.label("CoinsNumber"), "5000");
  game.status().rewardCoins(2);  // a small change shows at once
  game.steps(1);
  EXPECT_EQ(game.label("CoinsNumber"), "5002");
}

TEST(MainHud, ABoughtFloorOffersTwoProductsAndOpensWithThePick) {
  ScratchFolder dir;
  MainGame game(dir.path().string());
  if (!game.started()) GTEST_SKIP() << game.error();
  bakery::BakeryWorld* w = game.world();
  ASSERT_NE(w, nullptr);
  game.status().rewardCoins(20000);
  game.steps(60);
  w->debugUnlockTile();  // pays floor 1's tag
  game.steps(40);        // the window grows
  bakery::BakeSelection* sel = game.choiceWindow();
  ASSERT_NE(sel, nullptr);
  // Floor 1 is always offered products 1 and 3.
  EXPECT_EQ(sel->choice().options[0], 1);
  EXPECT_EQ(sel->choice().options[1], 3);
  EXPECT_EQ(sel->number(), 2);
  EXPECT_FALSE(w->tileStatus(1).unlocked);
  // The coins are gone and the paid price is saved, though the floor is still locked.
  auto* run = GameRun::of(game.scene());
  EXPECT_GT(run->database().load<bakery::BakeryTileStatus>("wt", 1).payed, 0.0f);
  game.picture("main-choice.png");

  sel->choose(1);
  sel->choose(0);  // a second tap while it closes changes nothing
  game.steps(60);
  EXPECT_EQ(game.choiceWindow(), nullptr);
  EXPECT_TRUE(w->tileStatus(1).unlocked);
  EXPECT_EQ(w->tileStatus(1).bakedGood, 3);
  const auto saved = run->database().load<bakery::BakeryTileStatus>("wt", 1);
  EXPECT_TRUE(saved.unlocked);
  EXPECT_EQ(saved.bakedGood, 3);
  EXPECT_NE(w->tile(2), nullptr);
}

TEST(MainHud, AFloorPaidButNotChosenAsksAgainAfterARestart) {
  ScratchFolder dir;
  {
    MainGame game(dir.path().string());
    if (!game.started()) GTEST_SKIP() << game.error();
    game.world()->debugUnlockTile();
    game.steps(40);
    ASSERT_NE(game.choiceWindow(), nullptr);
    // The game closes with the window open.
  }
  MainGame again(dir.path().string());
  again.steps(40);
  bakery::BakeSelection* sel = again.choiceWindow();
  ASSERT_NE(sel, nullptr);
  EXPECT_FALSE(again.world()->tileStatus(1).unlocked);
  EXPECT_EQ(sel->choice().options[0], 1);
  sel->choose(0);
  again.steps(40);
  EXPECT_TRUE(again.world()->tileStatus(1).unlocked);
  EXPECT_EQ(again.world()->tileStatus(1).bakedGood, 1);
}

}  // namespace
}  // namespace content
