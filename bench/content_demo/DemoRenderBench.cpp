/*
 * Times one frame of the demo scene in three setups: drawn with instancing, drawn without it, and
 * run with a renderer that has no surface. The three benchmarks differ only in the two flags they
 * pass to demoFrame, which builds the scene, warms it up and times single steps. Their times and
 * counters can therefore be compared directly.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "content/demo/DemoLevel.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/render/OffscreenSurface.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameLoop.h"
#include "platform/scene/Scene.h"

namespace {

// The demo bakery with 300 mesh renderers and 10 animated characters, one frame per
// iteration (simulation, animation and drawing), at the phone's half size.
void demoFrame(benchmark::State& state, bool gl, bool instancing) {
  // Stays null when gl is false, and the renderer then gets a null surface. Declared before the
  // renderer, which is handed its raw pointer, so it is destroyed after it.
  std::unique_ptr<plat::OffscreenSurface> surface;
  if (gl) {
    plat::SurfaceError error;
    surface = plat::OffscreenSurface::create({540, 1200, 0}, error);
    if (!surface) {
      state.SkipWithError(error.message.c_str());
      return;
    }
  }
  plat::Scene scene;
  plat::GameLoop loop(scene);
  plat::AnimationSystem animation(scene);
  plat::Renderer renderer(scene, surface.get());
  renderer.setInstancing(instancing);
  scene.provide(animation);
  scene.provide(renderer);
  loop.addSystem(animation);
  loop.addSystem(renderer);
  content::buildDemoLevel(scene, {300, 10});
  // Ten untimed steps keep first-frame work out of the measurement.
  loop.runSteps(10);
  for (auto _ : state) {
    loop.runSteps(1);
    // The frame is done only when the GPU is.
    if (surface) surface->gl().Finish();
  }
  // Read once after the loop, so these are not averages over the iterations.
  state.counters["drawCalls"] = renderer.stats().drawCalls;
  state.counters["triangles"] = static_cast<double>(renderer.stats().triangles);
  state.counters["visible"] = renderer.stats().visible;
}

void BM_DemoFrameMesa(benchmark::State& s) {
  demoFrame(s, true, true);
}
void BM_DemoFrameMesaNoInstancing(benchmark::State& s) {
  demoFrame(s, true, false);
}
void BM_DemoFrameNullRenderer(benchmark::State& s) {
  demoFrame(s, false, true);
}

BENCHMARK(BM_DemoFrameMesa)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_DemoFrameMesaNoInstancing)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_DemoFrameNullRenderer)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
