#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/data/ContentDir.h"
#include "content/levels/GameRun.h"
#include "content/levels/Levels.h"
#include "content/progression/ProgressionRun.h"
#include "game/production/Cookie.h"
#include "game/progression/AwardManagerSO.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

// The Main level without a display, its save on disk, after a second of play.
struct Level {
  explicit Level(benchmark::State& state) {
    content::setContentDir(std::string(BAKERY_SOURCE_DIR) + "/content/data");
    dir = std::filesystem::temp_directory_path() / "bakery-bench-awards";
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
  }
  ~Level() {
    if (engine) engine->shutdown();
    engine.reset();
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
  std::unique_ptr<plat::Engine> engine;
};

// A fixed step in which the baker picks up `range(0)` goods, each a report to the awards that
// writes its goal back to the save (committed at the end of the step, as the game does).
void BM_StepWithPickUps(benchmark::State& state) {
  Level level(state);
  if (!level.engine) return;
  plat::Scene& scene = level.engine->scene();
  bakery::AwardManagerSO& awards = *content::GameRun::of(scene)->progression().awards;
  bakery::Cookie& good = scene.createObject("Good").addComponent<bakery::Cookie>();
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) awards.itemCollected(good);
    level.engine->loop().runSteps(1);
  }
}

BENCHMARK(BM_StepWithPickUps)->Arg(0)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
