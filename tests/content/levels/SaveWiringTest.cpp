// The save as the main level wires it: one storage policy for the game status, the world and the
// player, the floors kept whatever the policy, and the key directory file beside the save.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/levels/GameRun.h"
#include "content/levels/Levels.h"
#include "content/world/WorldKit.h"
#include "game/core/BakeryTileStatus.h"
#include "game/core/Database.h"
#include "game/core/DatabaseFile.h"
#include "game/core/GameStatus.h"
#include "game/core/PlayerUpgradeProgess.h"
#include "game/core/status/GameStatusSO.h"
#include "game/units/Player.h"
#include "game/world/World.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/storage/SettingsStore.h"
#include "tests/support/ScratchFolder.h"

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
  void SetUp() override {
    plat::EngineOptions o;
    o.display = plat::EngineOptions::Display::None;
    o.sound = false;
    o.dataDir = folder_.path().string();
    std::string error;
    engine_ = plat::Engine::create(o, error);
    ASSERT_TRUE(engine_) << error;
    // A player some way in: coins, floor 1 bought, three upgrades.
    bakery::Database db(engine_->store());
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
    gsBefore_ = engine_->store().getString("gs[0]");
  }
  void TearDown() override {
    if (engine_) engine_->shutdown();
  }

  ScratchFolder folder_;
  std::unique_ptr<plat::Engine> engine_;
  std::string gsBefore_;
};

TEST_P(StoragePolicy, ReachesTheGameStatusAndThePlayerButNeverTheFloors) {
  const PolicyCase& c = GetParam();
  plat::Scene& scene = engine_->scene();
  GameRun* run = GameRun::of(scene);
  ASSERT_NE(run, nullptr);
  run->storageType().value = c.policy;
  registerLevels(scene);
  scene.loadLevel("Main");
  scene.applyPendingLevel();
  engine_->loop().runSteps(5);

  EXPECT_EQ(run->gameStatus().coins(), c.loadsOwners ? 500.0f : 0.0f);
  auto* world = content::GameRun::worldOf(scene);
  ASSERT_NE(world, nullptr);
  EXPECT_TRUE(world->tileRecord(1).unlocked) << "floors are loaded whatever the policy";
  plat::Transform* player = run->kit().variables.playerTrans.value();
  ASSERT_NE(player, nullptr);
  // The player level (not in this level yet) reads the upgrades through this.
  auto* baker = player->gameObject().getComponent<bakery::Player>();
  baker->upgrade(0);
  EXPECT_EQ(baker->upgradeProgress().level, c.loadsOwners ? 3 : 0);

  run->gameStatus().rewardCoins(1);
  EXPECT_EQ(engine_->store().getString("gs[0]") != gsBefore_, c.savesOwners);
  // Floors are saved whatever the policy.
  bakery::WorldTileStatus& floor = world->tileRecord(2);
  floor.payed = 7;
  world->saveTileStatus(2, floor);
  EXPECT_EQ(run->database().load<bakery::BakeryTileStatus>("wt", 2).payed, 7.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Main, StoragePolicy,
    ::testing::Values(PolicyCase{"LoadAndSave", DataStorageType::LoadAndSave, true, true},
                      PolicyCase{"LoadOnly", DataStorageType::LoadOnly, true, false},
                      PolicyCase{"Disabled", DataStorageType::Disabled, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The key directory file: the main level puts its three keys in it beside the save.
TEST_F(StoragePolicy, TheMainLevelWritesTheKeyDirectoryBesideTheSave) {
  plat::Scene& scene = engine_->scene();
  registerLevels(scene);
  scene.loadLevel("Main");
  scene.applyPendingLevel();
  engine_->loop().runSteps(2);
  const auto file = folder_ / bakery::DatabaseFile::kFileName;
  ASSERT_TRUE(std::filesystem::exists(file));
  // The header, one list of 468 bytes, and the texts "a", "b", "c" with their lengths.
  EXPECT_EQ(std::filesystem::file_size(file), 16u + 468u + 3u * 2u);
}

}  // namespace
}  // namespace content
