#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "content/levels/Levels.h"
#include "game/records/BakeryTileStatus.h"
#include "game/records/GameStatus.h"
#include "game/records/RecordRegistry.h"
#include "game/save/Database.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/storage/SettingsStore.h"

namespace {

// Starting the main level (engine, save, world, first step) on a save of N floors, headless and
// with the save in memory. The most a save can make a start load is one record per floor index
// the store allows, so the top case is that bound: the start a hostile save can force at most.
void mainStart(benchmark::State& state) {
  const int floors = static_cast<int>(state.range(0));
  std::int64_t keys = 0;
  for (auto _ : state) {
    state.PauseTiming();
    plat::EngineOptions o;
    o.display = plat::EngineOptions::Display::None;
    o.sound = false;
    o.dataDir = "-";
    std::string error;
    auto engine = plat::Engine::create(o, error);
    if (!engine) {
      state.SkipWithError(error.c_str());
      return;
    }
    {
      bakery::Database db(engine->store());
      bakery::GameStatus gs;
      gs.coins = 1441;
      db.save("gs", 0, gs);
      for (int i = 0; i < floors; ++i) {
        bakery::BakeryTileStatus wt;
        wt.unlocked = i + 1 < floors;
        db.save("wt", i, wt);
      }
    }
    state.ResumeTiming();
    content::registerLevels(engine->scene());
    engine->scene().loadLevel("Main");
    engine->scene().applyPendingLevel();
    engine->loop().runSteps(1);
    state.PauseTiming();
    keys = static_cast<std::int64_t>(engine->store().keys().size());
    engine->shutdown();
    engine.reset();
    state.ResumeTiming();
  }
  state.counters["storeKeys"] = static_cast<double>(keys);
}
BENCHMARK(mainStart)
    ->Arg(3)
    ->Arg(100)
    ->Arg(bakery::RecordRegistry::kMaxListIndex + 1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
