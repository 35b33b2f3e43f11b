#include <benchmark/benchmark.h>

#include "platform/scene/GameLoop.h"
#include "platform/scene/Scene.h"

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

}  // namespace

BENCHMARK_MAIN();
