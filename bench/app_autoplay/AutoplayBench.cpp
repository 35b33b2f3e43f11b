// The whole Main level under autoplay, headless: the engine's fixed step and the autoplay's
// look-and-steer timed apart, in CPU time of this thread (the machine may be shared), step by
// step, so the spikes show beside the median.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/SaveTool.h"
#include "app/autoplay/Autoplay.h"
#include "content/levels/Levels.h"
#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace {

constexpr double kStep = 0.02;

double threadMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) * 1e-3;
}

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
  std::unique_ptr<plat::Engine> engine;
  std::unique_ptr<app::Autoplay> autoplay;
};

// The Main level on the save in `dataDir` ("-": a new game in memory), seed 5.
bool start(Run& run, const std::string& dataDir, std::string& error) {
  plat::EngineOptions o;
  o.display = plat::EngineOptions::Display::None;
  o.sound = false;
  o.dataDir = dataDir;
  o.seed = 5;
  run.engine = plat::Engine::create(o, error);
  if (!run.engine) return false;
  content::registerLevels(run.engine->scene());
  run.engine->scene().loadLevel("Main");
  run.engine->scene().applyPendingLevel();
  if (run.engine->scene().objects().empty()) {
    error = "the Main level did not load (is the content data found? BAKERY_CONTENT_DIR)";
    return false;
  }
  run.autoplay = std::make_unique<app::Autoplay>(*run.engine);
  return true;
}

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0.0;
  const auto k = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
  return v[k];
}

// Plays `steps` steps and reports them; the first step (the level's first, after loading) is
// reported on its own and left out of the rest.
void play(benchmark::State& state, Run& run, int steps) {
  std::vector<double> engine, autoplay, both;
  engine.reserve(static_cast<size_t>(steps));
  autoplay.reserve(static_cast<size_t>(steps));
  both.reserve(static_cast<size_t>(steps));
  double first = 0.0;
  const auto wall0 = std::chrono::steady_clock::now();
  const double cpu0 = threadMicros();
  for (int s = 0; s <= steps; ++s) {
    const double t0 = threadMicros();
    run.autoplay->update();
    const double t1 = threadMicros();
    run.engine->loop().runSteps(1);
    const double t2 = threadMicros();
    if (s == 0) {
      first = t2 - t0;
      continue;
    }
    autoplay.push_back(t1 - t0);
    engine.push_back(t2 - t1);
    both.push_back(t2 - t0);
  }
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
  const double cpu = (threadMicros() - cpu0) * 1e-6;
  state.counters["engine_median_us"] = percentile(engine, 0.5);
  state.counters["engine_p99_us"] = percentile(engine, 0.99);
  state.counters["engine_max_us"] = *std::max_element(engine.begin(), engine.end());
  state.counters["autoplay_median_us"] = percentile(autoplay, 0.5);
  state.counters["autoplay_p99_us"] = percentile(autoplay, 0.99);
  state.counters["autoplay_max_us"] = *std::max_element(autoplay.begin(), autoplay.end());
  state.counters["steps_over_2ms"] = static_cast<double>(
      std::count_if(both.begin(), both.end(), [](double us) { return us > 2000.0; }));
  state.counters["first_step_us"] = first;
  state.counters["game_s_per_wall_s"] = (steps + 1) * kStep / wall;
  // The same on this thread's CPU time: what a busy machine's waits leave out.
  state.counters["game_s_per_cpu_s"] = (steps + 1) * kStep / cpu;
  state.counters["floors"] = run.autoplay->report().floorsUnlocked;
  // What the step works on at the end.
  plat::Scene& scene = run.engine->scene();
  int dynamic = 0, awake = 0;
  for (const auto& o : scene.objects())
    for (plat::Rigidbody* b : o->getComponents<plat::Rigidbody>())
      if (b->attachedWorld() && !b->isKinematic()) {
        ++dynamic;
        if (!b->isSleeping()) ++awake;
      }
  state.counters["objects"] = static_cast<double>(scene.objects().size());
  state.counters["dynamic_bodies"] = dynamic;
  state.counters["awake_bodies"] = awake;
  if (auto* physics = scene.service<plat::PhysicsWorld>()) {
    state.counters["bodies"] = static_cast<double>(physics->bodyCount());
    state.counters["colliders"] = static_cast<double>(physics->colliderCount());
  }
}

// Ten game minutes from a new game, in memory.
void BM_AutoplayNewGame(benchmark::State& state) {
  for (auto _ : state) {
    Run run;
    std::string error;
    if (!start(run, "-", error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    play(state, run, 10 * 60 * 50);
    run.engine->shutdown();
  }
}
BENCHMARK(BM_AutoplayNewGame)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// Plays `minutes` game minutes on from the save `file` under bench/data/.
void playFromSave(benchmark::State& state, const char* file, int minutes) {
  for (auto _ : state) {
    Folder folder;
    std::ostringstream out, err;
    const std::string save = std::string(BAKERY_SOURCE_DIR) + "/bench/data/" + file;
    if (app::runSaveTool({"import", save, "--data-dir", folder.path.string()}, out, err) != 0) {
      state.SkipWithError(("cannot import " + save + ": " + err.str()).c_str());
      return;
    }
    Run run;
    std::string error;
    if (!start(run, folder.path.string(), error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    play(state, run, minutes * 60 * 50);
    run.engine->shutdown();
  }
}

// Five game minutes on from the late-game save (60 game minutes of autoplay, seed 5, 4 floors):
// where every later system multiplies the cost of a step.
void BM_AutoplayLateGame(benchmark::State& state) {
  playFromSave(state, "late-game-seed5.json", 5);
}
BENCHMARK(BM_AutoplayLateGame)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// Five game minutes on from 30 game minutes of autoplay (seed 5, 4 floors) with the workers
// hired: cashiers standing in the cash areas for good, bakers and waiters carrying goods.
void BM_AutoplayLateGameWorkers(benchmark::State& state) {
  playFromSave(state, "late-game-workers-seed5.json", 5);
}
BENCHMARK(BM_AutoplayLateGameWorkers)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
