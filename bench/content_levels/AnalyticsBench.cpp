#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/levels/GameRun.h"
#include "content/levels/Levels.h"
#include "game/services/Analytics.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Scene.h"

namespace {

// One analytics event in the main level as the game sends it (parameters, the package's JSON
// line, the "***" debug line) and the frame that writes it to the data folder.
void BM_AnalyticsEventToDisk(benchmark::State& state) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("bakery-bench-analytics-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  plat::EngineOptions o;
  o.display = plat::EngineOptions::Display::None;
  o.sound = false;
  o.dataDir = dir.string();
  std::string error;
  auto engine = plat::Engine::create(o, error);
  if (!engine) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine->log().closeFile();
  content::registerLevels(engine->scene());
  engine->scene().loadLevel("Main");
  engine->frame(0.02);
  auto& analytics = engine->scene().require<bakery::Analytics>("the benchmark");
  for (auto _ : state) {
    analytics.itemPurchased(3, "worker", "hire", 123456.0, 789.0);
    engine->frame(0.02);
  }
  engine->shutdown();
  engine.reset();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_AnalyticsEventToDisk)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace
