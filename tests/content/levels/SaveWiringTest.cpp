// The save as the main level wires it: one storage policy for the game status, the world and the
// player, the floors kept whatever the policy, and the key directory file beside the save.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "content/levels/GameRun.h"
#include "content/world/WorldKit.h"
#include "game/records/BakeryTileStatus.h"
#include "game/records/GameStatus.h"
#include "game/records/PlayerUpgradeProgess.h"
#include "game/save/Database.h"
#include "game/save/DatabaseFile.h"
#include "game/status/GameStatusSO.h"
#include "game/units/Player.h"
#include "game/world/World.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/storage/SettingsStore.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/level/GameLevel.h"

namespace content {
namespace {

using bakery::DataStorageType;

struct PolicyCase {
  const char* name;
  DataStorageType policy;
  bool loadsOwners;  // the game status and the player's upgrades come from the save
  bool savesOwners;
};

void PrintTo(const PolicyCase& c, std::ostream* os) {
  *os << c.name;
}

class StoragePolicy : public ::testing::TestWithParam<PolicyCase> {
 protected:
  // The main level on a save some way in (coins, floor 1 bought, three upgrades), with `policy`
  // set on the run before the level is built.
  testsupport::GameLevel& start(std::optional<DataStorageType> policy = std::nullopt) {
    const auto before = [this, policy](plat::Engine& engine) {
      bakery::Database db(engine.store());
      bakery::GameStatus gs;
      gs.coins = 500;
      db.save("gs", 0, gs);
      for (int floor = 0; floor < 3; ++floor) {
        bakery::BakeryTileStatus wt;
        wt.unlocked = floor < 2;
        db.save("wt", floor, wt);
      }
      bakery::PlayerUpgradeProgess plu;
      plu.level = 3;
      db.save("plu", 0, plu);
      gsBefore_ = engine.store().getString("gs[0]");
      if (policy) GameRun::of(engine.scene())->storageType().value = *policy;
    };
    game_.emplace(testsupport::EngineSetup{.display = plat::EngineOptions::Display::None,
                                           .dataDir = folder_.path().string()},
                  testsupport::LevelSetup{.before = before});
    EXPECT_TRUE(game_->started()) << game_->error();
    return *game_;
  }

  ScratchFolder folder_;
  std::optional<testsupport::GameLevel> game_;
  std::string gsBefore_;
};

TEST_P(StoragePolicy, ReachesTheGameStatusAndThePlayerButNeverTheFloors) {
  const PolicyCase& c = GetParam();
  testsupport::GameLevel& game = start(c.policy);
  ASSERT_TRUE(game.started());
  game.steps(5);
  GameRun& run = game.run();

  EXPECT_EQ(run.gameStatus().coins(), c.loadsOwners ? 500.0f : 0.0f);
  bakery::World* world = game.world();
  ASSERT_NE(world, nullptr);
  EXPECT_TRUE(world->tileRecord(1).unlocked) << "floors are loaded whatever the policy";
  plat::Transform* player = run.kit().variables.playerTrans.value();
  ASSERT_NE(player, nullptr);
  // The player level (not in this level yet) reads the upgrades through this.
  auto* baker = player->gameObject().getComponent<bakery::Player>();
  baker->upgrade(0);
  EXPECT_EQ(baker->upgradeProgress().level, c.loadsOwners ? 3 : 0);

  run.gameStatus().rewardCoins(1);
  EXPECT_EQ(game.engine().store().getString("gs[0]") != gsBefore_, c.savesOwners);
  // Floors are saved whatever the policy.
  bakery::WorldTileStatus& floor = world->tileRecord(2);
  floor.payed = 7;
  world->saveTileStatus(2, floor);
  EXPECT_EQ(run.database().load<bakery::BakeryTileStatus>("wt", 2).payed, 7.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Main, StoragePolicy,
    ::testing::Values(PolicyCase{"LoadAndSave", DataStorageType::LoadAndSave, true, true},
                      PolicyCase{"LoadOnly", DataStorageType::LoadOnly, true, false},
                      PolicyCase{"Disabled", DataStorageType::Disabled, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The key directory file: the main level puts its three keys in it beside the save.
TEST_F(StoragePolicy, TheMainLevelWritesTheKeyDirectoryBesideTheSave) {
  testsupport::GameLevel& game = start();
  ASSERT_TRUE(game.started());
  game.steps(2);
  const auto file = folder_ / bakery::DatabaseFile::kFileName;
  ASSERT_TRUE(std::filesystem::exists(file));
  // The header, one list of 468 bytes, and the texts "a", "b", "c" with their lengths.
  EXPECT_EQ(std::filesystem::file_size(file), 16u + 468u + 3u * 2u);
}

}  // namespace
}  // namespace content
