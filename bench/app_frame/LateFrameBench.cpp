// Drawn frames of the Main level late in the game: the late-game save (60 game minutes of
// autoplay, seed 5, 4 floors) at 540x1200 on the engine's own offscreen surface, the autoplay
// playing, so the HUD, the price tags and the world canvases change the way they do in play.
// Run it pinned the way a small phone or CI box would see it:
//   taskset -c 0,1 env LP_NUM_THREADS=2 build/release/bench/bench_app_frame
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/SaveTool.h"
#include "app/autoplay/Autoplay.h"
#include "content/levels/Levels.h"
#include "platform/engine/Engine.h"
#include "platform/render/RenderSurface.h"
#include "platform/render/Renderer.h"

namespace {

// A scratch data folder, removed again at the end.
struct Folder {
  std::filesystem::path path;
  Folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "bakery-bench-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~Folder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

struct Run {
  Folder folder;
  std::unique_ptr<plat::Engine> engine;
  std::unique_ptr<app::Autoplay> autoplay;
};

std::unique_ptr<Run> lateGame(benchmark::State& state) {
  auto run = std::make_unique<Run>();
  std::ostringstream out, err;
  const std::string save = std::string(BAKERY_SOURCE_DIR) + "/bench/data/late-game-seed5.json";
  if (app::runSaveTool({"import", save, "--data-dir", run->folder.path.string()}, out, err) != 0) {
    state.SkipWithError(("cannot import " + save + ": " + err.str()).c_str());
    return nullptr;
  }
  plat::EngineOptions o;
  o.display = plat::EngineOptions::Display::Offscreen;
  o.sound = false;
  o.dataDir = run->folder.path.string();
  o.seed = 5;
  o.width = 540;
  o.height = 1200;
  std::string error;
  run->engine = plat::Engine::create(o, error);
  if (!run->engine) {
    state.SkipWithError(error.c_str());
    return nullptr;
  }
  content::registerLevels(run->engine->scene());
  run->engine->scene().loadLevel("Main");
  run->engine->scene().applyPendingLevel();
  run->autoplay = std::make_unique<app::Autoplay>(*run->engine);
  // Past the first steps after loading, which the step benchmarks measure on their own.
  for (int i = 0; i < 100; ++i) {
    run->autoplay->update();
    run->engine->loop().runSteps(1);
  }
  return run;
}

double processSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void finish(plat::Engine& engine) {
  if (plat::RenderSurface* s = engine.surface()) s->gl().Finish();
}

// One frame of play: the autoplay's look, a fixed step with its frame updates, the drawing.
void BM_LateGameFrame(benchmark::State& state) {
  auto run = lateGame(state);
  if (!run) return;
  const double start = processSeconds();
  for (auto _ : state) {
    run->autoplay->update();
    run->engine->loop().runSteps(1);
    finish(*run->engine);
  }
  const auto n = static_cast<double>(state.iterations());
  if (n > 0) state.counters["allThreadsMs"] = (processSeconds() - start) * 1e3 / n;
  const plat::RenderStats& st = run->engine->renderer().stats();
  state.counters["drawCalls"] = st.drawCalls;
  state.counters["triangles"] = static_cast<double>(st.triangles);
}

// What the drawing costs the game thread (CPU time of that thread): the canvases' layout, draw
// lists and meshes, culling, sorting and the GL calls' own share, the scene changing as in play
// between frames.
void BM_LateGameDrawThread(benchmark::State& state) {
  auto run = lateGame(state);
  if (!run) return;
  plat::Renderer& renderer = run->engine->renderer();
  for (auto _ : state) {
    state.PauseTiming();
    run->autoplay->update();
    renderer.setHeadless(true);
    run->engine->loop().runSteps(1);
    renderer.setHeadless(false);
    state.ResumeTiming();
    const double t0 = threadSeconds();
    renderer.draw();
    finish(*run->engine);
    state.SetIterationTime(threadSeconds() - t0);
  }
}

BENCHMARK(BM_LateGameFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();
BENCHMARK(BM_LateGameDrawThread)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
