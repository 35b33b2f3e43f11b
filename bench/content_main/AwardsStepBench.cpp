#include <benchmark/benchmark.h>

#include "HeadlessMain.h"
#include "content/levels/GameRun.h"
#include "content/progression/ProgressionRun.h"
#include "game/production/Cookie.h"
#include "game/progression/AwardManagerSO.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

// A fixed step in which the baker picks up `range(0)` goods, each a report to the awards that
// writes its goal back to the save (committed at the end of the step, as the game does).
void BM_StepWithPickUps(benchmark::State& state) {
  HeadlessMain level(state, "bakery-bench-awards");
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
