#include <benchmark/benchmark.h>

#include <string>

#include "game/tick/Move.h"
#include "game/tick/Movers.h"
#include "game/ui/CompactAmount.h"
#include "game/ui/ItemSelector.h"
#include "game/ui/UIRoundRect.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiBuild.h"
#include "platform/ui/UiResources.h"
#include "platform/ui/UiSystem.h"

namespace {

// The counters format every frame while they count.
void BM_CompactAmount(benchmark::State& state) {
  float v = 1.0f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(bakery::compactAmount(v));
    v = v * 1.37f + 1.0f;
    if (v > 1e30f) v = 1.0f;
  }
}
BENCHMARK(BM_CompactAmount);

plat::UiResources& resources() {
  static plat::UiResources shared;
  return shared;
}

struct Scene {
  plat::Scene scene;
  plat::ScreenMetrics screen{1080, 2400};
  plat::Input input{screen};
  plat::UiSystem ui{scene, screen, resources(), &input};
  plat::Renderer renderer{scene, nullptr};
  bakery::Movers movers;
  plat::Tweens tweens{256};
  // What the canvas and the elements need as they are made, provided before them.
  bool provided = (scene.provide(ui), scene.provide(renderer), scene.provide(input),
                   scene.provide(movers), scene.provide(tweens), true);
  plat::Canvas& canvas = plat::makeCanvas(scene, "Canvas");
};

// A rounded panel rebuilt: what a resize or a recolour costs.
void BM_RoundRectMesh(benchmark::State& state) {
  Scene s;
  auto& rt = plat::makeUiObject(s.scene, "Panel", &s.canvas.transform());
  rt.place({0.5f, 0.5f}, {900, 1400});
  auto& shape = rt.gameObject().addComponent<bakery::UIRoundRect>();
  shape.circleVeritices = static_cast<int>(state.range(0));
  for (auto _ : state) {
    shape.setVerticesDirty();
    benchmark::DoNotOptimize(shape.mesh().vertexCount());
  }
}
BENCHMARK(BM_RoundRectMesh)->Arg(16)->Arg(64)->Arg(256);

class LabelSelector : public bakery::ItemSelector {
 public:
  using ItemSelector::ItemSelector;

 protected:
  void prepareIcon(plat::GameObject& icon, int ix) override {
    icon.getComponent<plat::Label>()->setText("Order #" + std::to_string(ix + 1));
  }
  void shutdownIcon(plat::GameObject&) override {}
};

// Scrolling a long list from end to end: rows move and are prepared, nothing is made.
void BM_ItemSelectorScroll(benchmark::State& state) {
  Scene s;
  auto& root = plat::makeUiObject(s.scene, "List", &s.canvas.transform());
  root.stretchToParent();
  plat::ScrollView& scroll = plat::ScrollView::create(s.scene, root.transform(), "Scroll");
  scroll.gameObject().getComponent<plat::RectTransform>()->place({0.5f, 0.5f}, {860, 1300});
  plat::Template icon("Icon", [](plat::Scene& sc) -> plat::GameObject& {
    auto& rt = plat::makeUiObject(sc, "Icon", nullptr);
    rt.gameObject().addComponent<plat::Label>();
    return rt.gameObject();
  });
  auto& sel = root.gameObject().addComponent<LabelSelector>(
      bakery::PopupWindow::Links{&root, nullptr, nullptr},
      bakery::ItemSelector::Grid{1, 6, {20, 20}, icon, &scroll, scroll.content()});
  sel.initialize(0, static_cast<int>(state.range(0)));
  float pos = 1.0f;
  for (auto _ : state) {
    pos = pos > 0.0f ? 0.0f : 1.0f;
    sel.scrolled({0, pos});
  }
  state.SetItemsProcessed(state.iterations() * (state.range(0) - 6));
}
BENCHMARK(BM_ItemSelectorScroll)->Arg(40)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
