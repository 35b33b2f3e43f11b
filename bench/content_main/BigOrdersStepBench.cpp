#include <benchmark/benchmark.h>

#include <string>

#include "HeadlessMain.h"
#include "content/levels/GameRun.h"
#include "content/progression/ProgressionRun.h"
#include "game/status/GameStatusSO.h"

namespace {

// The headless Main level. With `cooling`, every title's order is unlocked, completed and cooling
// for longer than any run of the benchmark: each of them is written back to the save on every step.
struct Level : HeadlessMain {
  Level(benchmark::State& state, bool cooling)
      : HeadlessMain(state, "bakery-bench-orders-" + std::to_string(cooling)) {
    if (!engine || !cooling) return;
    bakery::JobsManagerSO& jobs = *content::GameRun::of(engine->scene())->progression().jobs;
    for (int i = 0; i < jobs.jobCount(); ++i) jobs.unlockJob(i);
    for (int i = 0; i < jobs.jobCount(); ++i) jobs.debugCompleteOrder();
    jobs.advanceTime(-1e7f);  // out of reach of any run
    engine->loop().runSteps(1);
    int coolingOrders = 0;
    for (const bakery::Job& j : jobs.currentJobs()) coolingOrders += j.unlocked && !j.available;
    state.counters["coolingOrders"] = coolingOrders;
  }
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
