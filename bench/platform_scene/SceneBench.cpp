#include <benchmark/benchmark.h>

#include "platform/scene/GameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Weak.h"

namespace {

struct Ticking : plat::Component {
  float value = 0;
  void onFixedUpdate(float dt) override { value += dt; }
};
struct Idle : plat::Component {
  int value = 0;
};

// 1,000 objects with 3,000 components, 1,000 of which tick every fixed step.
void BM_FixedStep(benchmark::State& state) {
  plat::Scene scene;
  plat::GameLoop loop(scene);
  for (int i = 0; i < 1000; ++i) {
    plat::GameObject& o = scene.createObject("o");
    o.addComponent<Ticking>();
    o.addComponent<Idle>();
    o.addComponent<Idle>();
  }
  loop.runSteps(1);
  for (auto _ : state) loop.runSteps(1);
}
BENCHMARK(BM_FixedStep)->Unit(benchmark::kMicrosecond);

// A 20-object template made and destroyed.
void BM_InstantiateAndDestroy(benchmark::State& state) {
  plat::Scene scene;
  plat::GameLoop loop(scene);
  plat::Template t("twenty", [](plat::Scene& s) -> plat::GameObject& {
    plat::GameObject& root = s.createObject("root");
    plat::Transform* parent = &root.transform();
    for (int i = 0; i < 19; ++i) {
      plat::GameObject& o = s.createObject("part", i % 4 == 0 ? &root.transform() : parent);
      o.addComponent<Idle>();
      parent = &o.transform();
    }
    root.addComponent<Ticking>();
    return root;
  });
  for (auto _ : state) {
    plat::GameObject& o = scene.instantiate(t);
    scene.destroy(o);
    scene.flushDestroyed();
  }
}
BENCHMARK(BM_InstantiateAndDestroy)->Unit(benchmark::kMicrosecond);

// Weak handles: what an object pays to be pointed at (made, taken, destroyed) and what a
// handle pays to be read, while its target lives and after it is gone.
constexpr int kHandles = 1000;

void BM_ObjectCreateAndDestroy(benchmark::State& state) {
  plat::Scene scene;
  for (auto _ : state) {
    for (int i = 0; i < kHandles; ++i) scene.createObject("o").addComponent<Idle>();
    for (const auto& o : scene.objects()) scene.destroy(*o);
    scene.flushDestroyed();
  }
  state.SetItemsProcessed(state.iterations() * kHandles);
}
BENCHMARK(BM_ObjectCreateAndDestroy)->Unit(benchmark::kMicrosecond);

std::vector<Idle*> makeIdles(plat::Scene& scene) {
  std::vector<Idle*> idles;
  for (int i = 0; i < kHandles; ++i) idles.push_back(&scene.createObject("o").addComponent<Idle>());
  return idles;
}

void BM_WeakTake(benchmark::State& state) {
  plat::Scene scene;
  std::vector<Idle*> idles = makeIdles(scene);
  std::vector<plat::Weak<Idle>> handles(kHandles);
  for (auto _ : state) {
    for (int i = 0; i < kHandles; ++i)
      handles[static_cast<size_t>(i)].reset(idles[static_cast<size_t>(i)]);
    benchmark::DoNotOptimize(handles.data());
  }
  state.SetItemsProcessed(state.iterations() * kHandles);
}
BENCHMARK(BM_WeakTake);

int readAll(const std::vector<plat::Weak<Idle>>& handles) {
  int live = 0;
  for (const auto& h : handles) {
    Idle* idle = h.get();
    benchmark::DoNotOptimize(idle);
    live += idle != nullptr;
  }
  return live;
}

void BM_WeakGetLive(benchmark::State& state) {
  plat::Scene scene;
  std::vector<Idle*> idles = makeIdles(scene);
  std::vector<plat::Weak<Idle>> handles(idles.begin(), idles.end());
  for (auto _ : state) benchmark::DoNotOptimize(readAll(handles));
  state.SetItemsProcessed(state.iterations() * kHandles);
}
BENCHMARK(BM_WeakGetLive);

void BM_WeakGetDestroyed(benchmark::State& state) {
  plat::Scene scene;
  std::vector<Idle*> idles = makeIdles(scene);
  std::vector<plat::Weak<Idle>> handles(idles.begin(), idles.end());
  for (const auto& o : scene.objects()) scene.destroy(*o);
  scene.flushDestroyed();
  // Fresh objects take the freed memory (and, for ids, the freed slots).
  makeIdles(scene);
  for (auto _ : state) benchmark::DoNotOptimize(readAll(handles));
  state.SetItemsProcessed(state.iterations() * kHandles);
}
BENCHMARK(BM_WeakGetDestroyed);

}  // namespace

BENCHMARK_MAIN();
