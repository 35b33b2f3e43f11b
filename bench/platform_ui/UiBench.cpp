#include <benchmark/benchmark.h>

#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiBuild.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiResources.h"
#include "platform/ui/UiSystem.h"

namespace {

plat::UiResources& resources() {
  static plat::UiResources shared;
  return shared;
}

// A screen like the game's busiest window: a list of 50 rows, each a panel and a rich label.
struct ListScreen {
  plat::Scene scene;
  plat::ScreenMetrics screen{1080, 2400};
  plat::UiSystem ui{scene, screen, resources()};
  plat::Renderer renderer{scene, nullptr};
  // What the canvas needs as it is made, provided before it.
  bool provided = (scene.provide(ui), scene.provide(renderer), true);
  plat::Canvas& canvas = plat::makeCanvas(scene, "Canvas");
  plat::ScrollView* list = nullptr;
  std::vector<plat::Label*> labels;

  ListScreen() {
    list = &plat::ScrollView::create(scene, canvas.transform(), "list");
    list->gameObject().getComponent<plat::RectTransform>()->place({.5f, .5f}, {960, 1600});
    list->setContentHeight(50 * 130);
    for (int i = 0; i < 50; ++i) {
      auto& row = plat::makeUiObject(scene, "row", &list->content()->transform());
      row.place({.5f, 1}, {900, 116}, {0, -130.0f * static_cast<float>(i)});
      auto& img = row.gameObject().addComponent<plat::UiImage>();
      img.setSprite(&resources().icons().roundedRect());
      img.setType(plat::UiImage::Type::kSliced);
      auto& text = plat::makeUiObject(scene, "text", &row.transform());
      text.stretchToParent();
      auto& l = text.gameObject().addComponent<plat::Label>();
      l.setText("<sprite=1> Cookie " + std::to_string(i) + " 曲奇 <color=#4CC36B>+" +
                std::to_string(i * 10) + "</color>");
      labels.push_back(&l);
    }
  }
};

// A frame where nothing changed but the list scrolled: layout, culling and batching only.
void BM_DrawListOfScrolledList(benchmark::State& state) {
  ListScreen s;
  plat::CanvasDrawList list;
  float pos = 0;
  for (auto _ : state) {
    pos = pos > 1 ? 0 : pos + 0.01f;
    s.list->setVerticalNormalizedPosition(pos);
    s.canvas.buildDrawList(list);
    benchmark::DoNotOptimize(list.indices.data());
  }
  state.counters["commands"] = static_cast<double>(list.commands.size());
  state.counters["vertices"] = static_cast<double>(list.vertices.size());
}
BENCHMARK(BM_DrawListOfScrolledList);

// Every label's text changes each frame (counters ticking): parse, layout and mesh rebuilds.
void BM_RelabelFiftyRows(benchmark::State& state) {
  ListScreen s;
  plat::CanvasDrawList list;
  int n = 0;
  for (auto _ : state) {
    ++n;
    for (auto* l : s.labels) l->setText("<sprite=0> " + std::to_string(n) + " 升级!");
    s.canvas.buildDrawList(list);
    benchmark::DoNotOptimize(list.indices.data());
  }
}
BENCHMARK(BM_RelabelFiftyRows);

void BM_LayoutWrappedParagraph(benchmark::State& state) {
  const auto chars = plat::RichText::parse(
      "Collect <sprite=1> gems, hatch <sprite=2> eggs and serve <sprite=4> customers! "
      "<color=#4CC36B>升级!</color> 装备一些宠物以获得奖励 <sprite=3> +5/s, 100% done.");
  plat::TextLayoutSettings settings;
  settings.box = {600, 400};
  settings.autoSize = static_cast<bool>(state.range(0));
  for (auto _ : state) {
    auto r = plat::TextLayout::layout(chars, resources().font(), settings);
    benchmark::DoNotOptimize(r.chars.data());
  }
}
BENCHMARK(BM_LayoutWrappedParagraph)->Arg(0)->Arg(1);

void BM_RaycastThroughList(benchmark::State& state) {
  ListScreen s;
  float y = 600;
  for (auto _ : state) {
    y = y > 1800 ? 600 : y + 7;
    benchmark::DoNotOptimize(s.ui.raycast({540, y}));
  }
}
BENCHMARK(BM_RaycastThroughList);

}  // namespace

BENCHMARK_MAIN();
