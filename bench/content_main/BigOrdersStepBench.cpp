#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/data/ContentDir.h"
#include "content/levels/GameRun.h"
#include "content/levels/Levels.h"
#include "content/progression/ProgressionRun.h"
#include "game/status/GameStatusSO.h"
#include "platform/engine/Engine.h"

namespace {

// The Main level without a display, its save in a folder on disk (committed at the end of every
// step that saved, as the game does), after a second of play. With `cooling`, every title's
// order is unlocked, completed and cooling for longer than any run of the benchmark: each of
// them is written back to the save on every step.
struct Level {
  Level(benchmark::State& state, bool cooling) {
    content::setContentDir(std::string(BAKERY_SOURCE_DIR) + "/content/data");
    dir =
        std::filesystem::temp_directory_path() / ("bakery-bench-orders-" + std::to_string(cooling));
    std::filesystem::remove_all(dir);
    plat::EngineOptions o;
    o.display = plat::EngineOptions::Display::None;
    o.sound = false;
    o.dataDir = dir.string();
    o.seed = 5;
    std::string error;
    engine = plat::Engine::create(o, error);
    if (!engine) {
      state.SkipWithError(error.c_str());
      return;
    }
    content::registerLevels(engine->scene());
    engine->scene().loadLevel("Main");
    engine->scene().applyPendingLevel();
    engine->loop().runSteps(50);
    if (!cooling) return;
    bakery::JobsManagerSO& jobs = *content::GameRun::of(engine->scene())->progression().jobs;
    for (int i = 0; i < jobs.jobCount(); ++i) jobs.unlockJob(i);
    for (int i = 0; i < jobs.jobCount(); ++i) jobs.debugCompleteOrder();
    jobs.advanceTime(-1e7f);  // out of reach of any run
    engine->loop().runSteps(1);
    int coolingOrders = 0;
    for (const bakery::Job& j : jobs.currentJobs()) coolingOrders += j.unlocked && !j.available;
    state.counters["coolingOrders"] = coolingOrders;
  }
  ~Level() {
    if (engine) engine->shutdown();
    engine.reset();
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
  std::unique_ptr<plat::Engine> engine;
};

// One fixed step of the level (with its frame and the save's commit), with every order cooling.
void BM_StepOrdersCooling(benchmark::State& state) {
  Level level(state, true);
  if (!level.engine) return;
  for (auto _ : state) level.engine->loop().runSteps(1);
}

// The same step with no order unlocked: what the cooling orders add.
void BM_StepNoOrders(benchmark::State& state) {
  Level level(state, false);
  if (!level.engine) return;
  for (auto _ : state) level.engine->loop().runSteps(1);
}

BENCHMARK(BM_StepOrdersCooling)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepNoOrders)->Unit(benchmark::kMicrosecond);

}  // namespace
