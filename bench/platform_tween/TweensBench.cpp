#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kForever = 1e6f;  // long enough that nothing finishes while measured

// 50000 plain value tweens, each feeding its update callback.
void BM_ValueTweens(benchmark::State& state) {
  const auto n = size_t(state.range(0));
  plat::Tweens tweens(50000);
  float sink = 0;
  for (size_t i = 0; i < n; ++i)
    tweens.value(0.0f, 1.0f, kForever).ease(plat::Ease::InOutQuad).onUpdate([&sink](float v) {
      sink += v;
    });
  for (auto _ : state) {
    tweens.frame(kFrame);
    benchmark::DoNotOptimize(sink);
  }
  state.SetItemsProcessed(int64_t(state.iterations() * n));
}
BENCHMARK(BM_ValueTweens)->Arg(50000)->Unit(benchmark::kMicrosecond);

// 50000 objects, each moving along y: the engine's liveness check plus the transform write.
void BM_ObjectTweens(benchmark::State& state) {
  const auto n = size_t(state.range(0));
  plat::Scene scene;
  plat::Tweens tweens(50000);
  for (size_t i = 0; i < n; ++i) {
    plat::GameObject& obj = scene.createObject("obj");
    tweens.localY(obj, 5.0f, kForever).ease(plat::Ease::OutBack);
  }
  for (auto _ : state) tweens.frame(kFrame);
  state.SetItemsProcessed(int64_t(state.iterations() * n));
}
BENCHMARK(BM_ObjectTweens)->Arg(50000)->Unit(benchmark::kMicrosecond);

// Busy frames: 500 short pops start and 500 finish every frame on top of a running crowd.
void BM_StartAndFinish(benchmark::State& state) {
  plat::Scene scene;
  plat::Tweens tweens(50000);
  std::vector<plat::GameObject*> objects;
  for (int i = 0; i < 500; ++i) objects.push_back(&scene.createObject("pop"));
  for (int i = 0; i < 20000; ++i) tweens.value(0.0f, 1.0f, kForever);
  int done = 0;
  for (auto _ : state) {
    for (plat::GameObject* obj : objects)
      tweens.scale(*obj, 1.0f, kFrame * 0.5f).onComplete([&done] { ++done; });
    tweens.frame(kFrame);
  }
  benchmark::DoNotOptimize(done);
  state.SetItemsProcessed(int64_t(state.iterations() * objects.size()));
}
BENCHMARK(BM_StartAndFinish)->Unit(benchmark::kMicrosecond);

// One object's cancel among many running tweens (a pooled item going back to its pool).
void BM_CancelAllOfOneObject(benchmark::State& state) {
  const auto n = size_t(state.range(0));
  plat::Scene scene;
  plat::Tweens tweens(50000);
  plat::GameObject& target = scene.createObject("target");
  plat::GameObject& crowd = scene.createObject("crowd");
  for (size_t i = 0; i < n; ++i) tweens.value(crowd, 0.0f, 1.0f, kForever);
  for (auto _ : state) {
    tweens.localX(target, 1.0f, 1.0f);
    benchmark::DoNotOptimize(tweens.cancelAll(target));
  }
}
BENCHMARK(BM_CancelAllOfOneObject)->Arg(1000)->Arg(50000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
