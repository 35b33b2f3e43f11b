#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "content/data/ContentDir.h"
#include "content/levels/GameRun.h"
#include "content/levels/Levels.h"
#include "game/records/AIStatus.h"
#include "game/records/BakeryTileStatus.h"
#include "game/records/RecordRegistry.h"
#include "game/records/WorkerManager.h"
#include "game/save/Database.h"
#include "game/status/GameStatusSO.h"
#include "game/world/BakeryWorld.h"
#include "game/world/IWorkerManagement.h"
#include "game/world/WorldTile.h"
#include "platform/base/Random.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Scene.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kWorkers = 10'000;
constexpr int kFloors = bakery::RecordRegistry::kMaxListIndex + 1;  // the most a save holds
constexpr int kFirstOutOfView = 3;

// Worker management as the world meets it: the owned workers from the save's "ai" record, no
// bodies (none of their floors is loaded).
struct SavedWorkers : bakery::IWorkerManagement {
  void load() override {
    owned.clear();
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

std::unique_ptr<plat::Engine> engineFor(benchmark::State& state,
                                        const std::function<void(plat::Scene&)>& before,
                                        const std::string& dataDir) {
  content::setContentDir(std::string(BAKERY_SOURCE_DIR) + "/content/data");
  plat::EngineOptions o;
  o.display = plat::EngineOptions::Display::None;
  o.sound = false;
  o.dataDir = dataDir;
  o.seed = 5;
  std::string error;
  auto engine = plat::Engine::create(o, error);
  if (!engine) {
    state.SkipWithError(error.c_str());
    return nullptr;
  }
  if (before) before(engine->scene());
  content::registerLevels(engine->scene());
  engine->scene().loadLevel("Main");
  engine->scene().applyPendingLevel();
  engine->loop().runSteps(1);
  return engine;
}

bakery::BakeryWorld* worldOf(plat::Engine& e) {
  return dynamic_cast<bakery::BakeryWorld*>(content::GameRun::worldOf(e.scene()));
}

// The Main level on a save of kFloors bought floors, each with a cashier and the ways of the
// level's floor, and kWorkers workers spread over the floors out of view.
struct FarFloors {
  // dataDir "-": the save in memory.
  explicit FarFloors(benchmark::State& state, const std::string& dataDir = "-") {
    std::vector<float> work, sell;
    {
      auto probe = engineFor(state, {}, "-");
      if (!probe || !worldOf(*probe)) return;
      work = worldOf(*probe)->tileStatus(0).wayWork;
      sell = worldOf(*probe)->tileStatus(0).waySell;
      probe->shutdown();
    }
    engine = engineFor(
        state,
        [&](plat::Scene& s) {
          bakery::Database& db = content::GameRun::of(s)->database();
          for (int i = 0; i < kFloors; ++i) {
            bakery::BakeryTileStatus r;
            r.unlocked = i + 1 < kFloors;
            r.wayWork = work;
            r.waySell = sell;
            r.cashierUnlocked = true;
            r.maxStock = 20;
            db.save("wt", i, r);
          }
          bakery::WorkerManager ai;
          const int farFloors = kFloors - 1 - kFirstOutOfView;  // the one for sale has none
          for (int w = 0; w < kWorkers; ++w)
            ai.workers.emplace_back(kFirstOutOfView + w % farFloors, (w / farFloors) % 4, 1 + w % 5,
                                    0);
          db.save("ai", 0, ai);
          workers.db = &db;
          workers.shared.random = s.service<plat::Random>();
          s.provide<bakery::IWorkerManagement>(workers);
        },
        dataDir);
    if (engine) world = worldOf(*engine);
  }
  ~FarFloors() {
    if (engine) engine->shutdown();
  }
  // Trips completed in a step, on average. Each changes its floor's record, saved once in the
  // step however many trips reached it; the game status is saved once for the step's coins.
  double deliveriesPerStep() const {
    double trips = 0.0;
    for (const bakery::AIStatus& ai : workers.owned)
      if (ai.coinTime > 0.0f) trips += kStep / ai.coinTime;
    return trips;
  }

  SavedWorkers workers;
  std::unique_ptr<plat::Engine> engine;
  bakery::BakeryWorld* world = nullptr;
};

// One fixed step of the world's tick: every worker advanced, each completed trip paid and its
// floor saved, every floor record's monster income checked. Mean and worst step in ms.
void BM_OffScreenStep(benchmark::State& state) {
  FarFloors game(state);
  if (!game.world) return;
  if (game.world->recordCount() != kFloors || game.workers.owned.size() != kWorkers) {
    state.SkipWithError("the save did not load whole");
    return;
  }
  // A minute of play first: the timers spread as a long session has them.
  for (int i = 0; i < 3000; ++i) game.world->move(kStep);
  const float before = game.engine ? game.world->assets().gameStatus->coins() : 0.0f;
  std::vector<double> ms;
  ms.reserve(20'000);
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    game.world->move(kStep);
    ms.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  const auto n = static_cast<double>(state.iterations());
  double total = 0.0;
  for (double m : ms) total += m;
  std::sort(ms.begin(), ms.end());
  state.counters["meanMs"] = ms.empty() ? 0.0 : total / static_cast<double>(ms.size());
  state.counters["p99Ms"] = ms.empty() ? 0.0 : ms[ms.size() * 99 / 100];
  state.counters["worstMs"] = ms.empty() ? 0.0 : ms.back();
  state.counters["deliveriesPerStep"] = game.deliveriesPerStep();
  state.counters["coinsPerStep"] =
      n > 0 ? (game.world->assets().gameStatus->coins() - before) / n : 0.0;
}
BENCHMARK(BM_OffScreenStep)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A whole headless frame of the same level with the save on disk: the step above, the
// frame's other work and the commit of what the frame saved.
void BM_OffScreenFrameOnDisk(benchmark::State& state) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("bakery-bench-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  {
    FarFloors game(state, dir.string());
    if (game.world) {
      game.engine->loop().runSteps(3000);
      for (auto _ : state) game.engine->loop().runSteps(1);
    }
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_OffScreenFrameOnDisk)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The saves a step makes, one at a time, on the same level: a far floor's record (one per
// floor a step's trips reached) and the game status (one per step).
void BM_FloorSave(benchmark::State& state) {
  FarFloors game(state);
  if (!game.world) return;
  int f = kFirstOutOfView;
  for (auto _ : state) {
    game.world->saveTileStatus(f, game.world->tileStatus(f));
    f = f + 1 < kFloors - 1 ? f + 1 : kFirstOutOfView;
  }
}
BENCHMARK(BM_FloorSave)->Unit(benchmark::kMicrosecond);

void BM_StatusSave(benchmark::State& state) {
  FarFloors game(state);
  if (!game.world) return;
  for (auto _ : state) game.world->assets().gameStatus->save();
}
BENCHMARK(BM_StatusSave)->Unit(benchmark::kMicrosecond);

}  // namespace
