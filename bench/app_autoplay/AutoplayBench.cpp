#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "app/autoplay/Autoplay.h"
#include "content/levels/Levels.h"
#include "platform/engine/Engine.h"

namespace {

// Ten game minutes of the whole level under autoplay, headless, on a new in-memory save.
void BM_AutoplayTenGameMinutes(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    plat::EngineOptions o;
    o.display = plat::EngineOptions::Display::None;
    o.sound = false;
    o.dataDir = "-";
    o.seed = 5;
    std::string error;
    std::unique_ptr<plat::Engine> engine = plat::Engine::create(o, error);
    if (!engine) {
      state.SkipWithError(error.c_str());
      return;
    }
    content::registerLevels(engine->scene());
    engine->scene().loadLevel("Main");
    engine->scene().applyPendingLevel();
    app::Autoplay autoplay(*engine);
    state.ResumeTiming();

    const int steps = 10 * 60 * 50;
    double total = 0.0;
    double worst = 0.0;
    for (int s = 0; s < steps; ++s) {
      const auto t0 = std::chrono::steady_clock::now();
      autoplay.update();
      engine->loop().runSteps(1);
      const double us =
          std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
      total += us;
      worst = std::max(worst, us);
    }
    state.counters["game_s_per_wall_s"] = 600.0 / (total * 1e-6);
    state.counters["us_per_step_mean"] = total / steps;
    state.counters["us_per_step_worst"] = worst;
    state.counters["floors"] = autoplay.report().floorsUnlocked;

    state.PauseTiming();
    engine->shutdown();
    engine.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_AutoplayTenGameMinutes)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
