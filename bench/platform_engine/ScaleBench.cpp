// What one fixed step costs as a floor fills up: the engine as the game runs it headless (null
// renderer, physics, interface), with x1, x4 and x16 of a late-game floor's live things:
// walking customers (a kinematic body, its trigger and a mesh), goods lying frozen (a dynamic
// body and a mesh) and world canvases (a sign with a picture and a label). The time per thing
// should stay flat from x1 to x16; where it grows, something is worse than linear.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shapes.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuild.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiResources.h"
#include "platform/ui/UiSystem.h"

namespace {

using namespace plat;

// One late-game floor's worth (four floors bought: 4 customers walking, 13 goods, 12 signs).
constexpr int kCustomers = 4;
constexpr int kGoods = 13;
constexpr int kCanvases = 12;

struct Floor {
  std::unique_ptr<Engine> engine;
  std::vector<Rigidbody*> walkers;
  std::vector<glm::vec3> homes;
  uint64_t tick = 0;

  explicit Floor(int scale, std::string& error) {
    EngineOptions o;
    o.display = EngineOptions::Display::None;
    o.sound = false;
    o.dataDir = "-";
    o.seed = 5;
    engine = Engine::create(o, error);
    if (!engine) return;
    Scene& s = engine->scene();
    GameObject& camera = s.createObject("Camera");
    camera.transform().setPosition({0, 12, -14});
    camera.transform().setForward({0, -0.6f, 1});
    camera.addComponent<Camera>();
    GameObject& ground = s.createObject("Ground");
    ground.transform().setPosition({0, -0.5f, 0});
    ground.addComponent<BoxCollider>(glm::vec3(60, 1, 60));
    const auto body = Shapes::sphereMesh(0.3f, 10, 6);
    const auto good = Shapes::boxMesh({0.3f, 0.1f, 0.3f});
    const auto mat = Material::lit(Color::white(), "thing");
    const auto spot = [](int i) {
      return glm::vec3(static_cast<float>(i % 16) * 3.0f - 24.0f, 0.0f,
                       static_cast<float>(i / 16) * 3.0f - 24.0f);
    };
    for (int i = 0; i < kCustomers * scale; ++i) {
      GameObject& c = s.createObject("Customer");
      c.transform().setPosition(spot(i));
      c.addComponent<MeshRenderer>(body, mat);
      c.addComponent<CapsuleCollider>(0.25f, 1.0f, 1, glm::vec3(0, 0.5f, 0)).setTrigger(true);
      auto& rb = c.addComponent<Rigidbody>();
      rb.setKinematic(true);
      walkers.push_back(&rb);
      homes.push_back(spot(i));
    }
    for (int i = 0; i < kGoods * scale; ++i) {
      GameObject& g = s.createObject("Good");
      g.transform().setPosition(spot(i) + glm::vec3(1.2f, 0.06f, 1.2f));
      g.addComponent<MeshRenderer>(good, mat);
      g.addComponent<SphereCollider>(0.15f);
      g.addComponent<Rigidbody>(0.2f).setConstraints(Freeze::kAll);
    }
    UiResources& ui = s.service<UiSystem>()->resources();
    for (int i = 0; i < kCanvases * scale; ++i) {
      Canvas& sign = makeCanvas(s, "Sign", CanvasMode::kWorld);
      sign.transform().setPosition(spot(i) + glm::vec3(-1.0f, 1.5f, 0.0f));
      sign.transform().setLocalScale(glm::vec3(0.01f));
      sign.gameObject().getComponent<RectTransform>()->setSize({200, 80});
      auto& picture = makeUiObject(s, "Picture", &sign.transform());
      picture.place({0, 0.5f}, {64, 64}, {40, 0});
      picture.gameObject().addComponent<UiImage>().setSprite(&ui.icons().roundedRect());
      auto& text = makeUiObject(s, "Label", &sign.transform());
      text.place({0.5f, 0.5f}, {120, 60}, {30, 0});
      text.gameObject().addComponent<Label>().setText(std::to_string(100 + i));
    }
    // Settle: the goods go to sleep, the canvases lay out once.
    for (int i = 0; i < 200; ++i) step();
  }

  void step() {
    ++tick;
    for (size_t i = 0; i < walkers.size(); ++i) {
      const float a = static_cast<float>(tick) * 0.05f + static_cast<float>(i);
      walkers[i]->movePosition(homes[i] + glm::vec3(std::cos(a), 0, std::sin(a)));
    }
    engine->loop().runSteps(1);
  }
};

void BM_StepAtScale(benchmark::State& state) {
  const int scale = static_cast<int>(state.range(0));
  std::string error;
  Floor floor(scale, error);
  if (!floor.engine) {
    state.SkipWithError(error.c_str());
    return;
  }
  for (auto _ : state) floor.step();
  const int things = (kCustomers + kGoods + kCanvases) * scale;
  state.counters["things"] = things;
  state.counters["time_per_thing"] =
      benchmark::Counter(static_cast<double>(things) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  floor.engine->shutdown();
}
BENCHMARK(BM_StepAtScale)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
