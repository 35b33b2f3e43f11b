// Floors out of view keep earning in the Main level: workers saved on a far floor with a cashier
// pay through the world's tick, at the rate a worker on screen delivers.
#include <cmath>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/records/AIStatus.h"
#include "game/records/BakeryTileStatus.h"
#include "game/records/WorkerManager.h"
#include "game/save/Database.h"
#include "game/tick/Movers.h"
#include "game/world/IWorkerManagement.h"
#include "game/world/WorldTile.h"
#include "platform/base/Random.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/level/GameLevel.h"

namespace content::testing {
namespace {

// Worker management as the world meets it: the owned workers read from the save's "ai" record,
// no bodies on any floor.
struct SavedWorkers : bakery::IWorkerManagement {
  void load() override {
    owned.clear();
    if (!db) return;
    for (const bakery::AIStatus& ai : db->load<bakery::WorkerManager>("ai", 0).workers)
      owned.push_back(ai);
  }
  std::deque<bakery::AIStatus>& ownedWorkers() override { return owned; }
  const bakery::AIShared& aiShared() const override { return shared; }
  void setGemProbability(float p) override { shared.gemProbability = p; }
  void saveWorkers() override {}
  bakery::AwakeTile awakeTile(bakery::WorldTile& tile) override {
    bakery::AwakeTile slot;
    slot.tile.reset(&tile);
    return slot;
  }
  void moveUnits(bakery::AwakeTile&, int) override {}
  void worldMoved(bakery::AwakeTile&, float) override {}
  bool hasFirstWorker() const override { return true; }
  void onFirstWorker(std::function<void()>) override {}

  bakery::Database* db = nullptr;
  std::deque<bakery::AIStatus> owned;
  bakery::AIShared shared;
};

constexpr int kFar = 4;  // out of view: the run starts with floors 0 to 2 loaded

// Six floors bought, the far one with a cashier and the ways its floor object measured when it
// was last loaded; two workers hired there.
std::function<void(plat::Engine&)> farFloorSave(SavedWorkers& workers,
                                                const std::vector<float>& work,
                                                const std::vector<float>& sell) {
  return [&workers, work, sell](plat::Engine& engine) {
    plat::Scene& s = engine.scene();
    GameRun* run = GameRun::of(s);
    ASSERT_NE(run, nullptr);
    bakery::Database& db = run->database();
    for (int i = 0; i <= 6; ++i) {
      bakery::BakeryTileStatus r;
      r.unlocked = i < 6;
      r.bakedGood = i % 8;
      r.wayWork = work;
      r.waySell = sell;
      r.cashierUnlocked = i == kFar;
      db.save("wt", i, r);
    }
    bakery::WorkerManager ai;
    ai.workers = {{kFar, 0, 1, 0}, {kFar, 1, 3, 0}};
    db.save("ai", 0, ai);
    workers.db = &db;
    workers.shared.random = s.service<plat::Random>();
    s.provide<bakery::IWorkerManagement>(workers);
  };
}

struct Ways {
  std::vector<float> work;
  std::vector<float> sell;
};

// The ways a floor object of the Main level measures.
Ways measuredWays(const std::string& dir) {
  testsupport::GameLevel level({.dataDir = dir});
  if (!level.started() || !level.world()) return {};
  level.steps(1);
  const bakery::BakeryTileStatus& r = level.world()->tileStatus(0);
  return {r.wayWork, r.waySell};
}

constexpr int kSteps = 1000;  // 20 s of fixed steps: several trips of each worker
constexpr float kStep = 0.02f;

TEST(OffScreenFloors, AFarFloorWithACashierPaysWhatItsWorkersCarryThroughTheWorldsTick) {
  ScratchFolder dir;
  const Ways ways = measuredWays(dir.path().string());
  if (ways.work.empty()) GTEST_SKIP() << "no offscreen GL here";
  ASSERT_FALSE(ways.sell.empty());

  SavedWorkers workers;
  testsupport::GameLevel game({.dataDir = dir.path().string()},
                              {.before = farFloorSave(workers, ways.work, ways.sell)});
  game.steps(1);
  ASSERT_EQ(workers.owned.size(), 2u);
  ASSERT_EQ(game.world()->tile(kFar), nullptr);
  // What each worker delivers in the steps ahead, trip by trip, as a body on screen would:
  // its capacity every walk of its two ways at its speed, each good at the floor's price.
  float expected = 0.0f;
  for (const bakery::AIStatus& ai : workers.owned) {
    ASSERT_GT(ai.coinTime, 1.0f);

    const int trips = static_cast<int>(std::floor((ai.t1 + kSteps * kStep) / ai.coinTime));
    expected += static_cast<float>(trips * ai.capacity() * (kFar + 1));
  }
  ASSERT_GT(expected, 0.0f);
  const float before = game.status().coins();
  game.steps(kSteps);
  EXPECT_FLOAT_EQ(game.status().coins() - before, expected);

  // The world's tick is what pays: without it the far floor earns nothing.
  game.scene().service<bakery::Movers>()->unregisterMover(*game.world());
  const float unwired = game.status().coins();
  game.steps(kSteps / 2);
  EXPECT_EQ(game.status().coins(), unwired);
}

}  // namespace
}  // namespace content::testing
