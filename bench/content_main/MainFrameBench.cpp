#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <string>

#include "content/data/ContentDir.h"
#include "content/levels/Levels.h"
#include "platform/engine/Engine.h"
#include "platform/render/RenderSurface.h"

namespace {

// The Main level with its HUD as the game draws it: the engine's own offscreen surface (its
// multisampling setting included) at the phone's half size, after a second of play. Run it
// pinned the way a small phone or CI box would see it:
//   taskset -c 0,1 env LP_NUM_THREADS=2 build/release/bench/bench_content_main
std::unique_ptr<plat::Engine> mainLevel(benchmark::State& state,
                                        plat::EngineOptions::Display display) {
  content::setContentDir(std::string(BAKERY_SOURCE_DIR) + "/content/data");
  plat::EngineOptions o;
  o.display = display;
  o.sound = false;
  o.dataDir = "-";
  o.seed = 5;
  o.width = 540;
  o.height = 1200;
  std::string error;
  auto engine = plat::Engine::create(o, error);
  if (!engine) {
    state.SkipWithError(error.c_str());
    return nullptr;
  }
  content::registerLevels(engine->scene());
  engine->scene().loadLevel("Main");
  engine->scene().applyPendingLevel();
  engine->loop().runSteps(50);
  return engine;
}

// CPU time of the whole process, the rasteriser's threads included: steadier than wall time on
// a busy machine.
double processSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void reportProcessTime(benchmark::State& state, double start) {
  const auto n = static_cast<double>(state.iterations());
  if (n > 0) state.counters["allThreadsMs"] = (processSeconds() - start) * 1e3 / n;
}

void finish(plat::Engine& engine) {
  // The frame is done only when the GPU is.
  if (plat::RenderSurface* s = engine.surface()) s->gl().Finish();
}

// One whole frame: a fixed step, the frame's updates and the drawing.
void BM_MainFrame(benchmark::State& state) {
  auto engine = mainLevel(state, plat::EngineOptions::Display::Offscreen);
  if (!engine) return;
  const double start = processSeconds();
  for (auto _ : state) {
    engine->loop().runSteps(1);
    finish(*engine);
  }
  reportProcessTime(state, start);
  const plat::RenderStats& st = engine->renderer().stats();
  state.counters["drawCalls"] = st.drawCalls;
  state.counters["triangles"] = static_cast<double>(st.triangles);
}

// The drawing alone, the scene standing still.
void BM_MainDraw(benchmark::State& state) {
  auto engine = mainLevel(state, plat::EngineOptions::Display::Offscreen);
  if (!engine) return;
  const double start = processSeconds();
  for (auto _ : state) {
    engine->renderer().draw();
    finish(*engine);
  }
  reportProcessTime(state, start);
}

// The same frame headless: what the step costs when nothing is drawn.
void BM_MainFrameHeadless(benchmark::State& state) {
  auto engine = mainLevel(state, plat::EngineOptions::Display::None);
  if (!engine) return;
  for (auto _ : state) engine->loop().runSteps(1);
}

BENCHMARK(BM_MainFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(BM_MainDraw)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(BM_MainFrameHeadless)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
