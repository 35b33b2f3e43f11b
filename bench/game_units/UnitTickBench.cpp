#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/Constants.h"
#include "game/debug/Log.h"
#include "game/tick/Move.h"
#include "game/tick/Movers.h"
#include "game/units/Walker.h"
#include "game/units/Way.h"
#include "game/units/WayPoint.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace {

// `n` walkers looping a square on one floor with a few obstacles: every fixed step ticks each of
// them (probe ray, obstacle sphere, body move, way check) and steps the physics.
void BM_WalkersStep(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  bakery::Movers movers;
  plat::Scene scene;
  plat::GameLoop loop(scene);
  plat::PhysicsWorld physics(scene);
  plat::Renderer renderer(scene, nullptr);
  plat::AnimationSystem animation(scene);
  plat::Tweens tweens{256};
  bakery::Log log{movers, [](std::string_view) {}};
  loop.addSystem(physics);
  scene.provide(physics);
  scene.provide(renderer);
  scene.provide(animation);
  scene.provide(tweens);
  scene.provide(log);
  scene.provide<bakery::Movers>(movers);
  scene.createObject("Move").addComponent<bakery::Move>();
  plat::GameObject& ground = scene.createObject("Ground");
  ground.setLayer(bakery::Constants::layerGround);
  ground.transform().setPosition({0, -0.5f, 0});
  ground.addComponent<plat::BoxCollider>(glm::vec3(40, 1, 40));
  for (int i = 0; i < 6; ++i) {
    plat::GameObject& w = scene.createObject("Wall");
    w.setLayer(bakery::Constants::layerObstacle);
    w.transform().setPosition({-9.0f + 3.5f * i, 0.5f, 9.0f});
    w.addComponent<plat::BoxCollider>(glm::vec3(1, 1, 1));
  }
  plat::GameObject& wayObj = scene.createObject("Way");
  auto& way = wayObj.addComponent<bakery::Way>();
  for (glm::vec3 p :
       {glm::vec3(-6, 0, -6), glm::vec3(6, 0, -6), glm::vec3(6, 0, 6), glm::vec3(-6, 0, 6)}) {
    plat::GameObject& o = scene.createObject("Point", &wayObj.transform());
    o.transform().setPosition(p);
    way.loopPoints.emplace_back(&o.addComponent<bakery::WayPoint>());
  }
  for (int i = 0; i < n; ++i) {
    plat::GameObject& o = scene.createObject("Walker" + std::to_string(i));
    o.setLayer(bakery::Constants::layerPlayer);
    o.addComponent<plat::CapsuleCollider>(0.25f, 1.0f, 1, glm::vec3(0, 0.5f, 0));
    o.addComponent<plat::Rigidbody>().setKinematic(true);
    auto& w = o.addComponent<bakery::Walker>();
    w.walkSpeed = 2.0f + 0.01f * static_cast<float>(i);
    w.place(&way, i % 4);
    w.startMoving();
    movers.registerMover(w);
  }
  loop.runSteps(10);
  for (auto _ : state) loop.runSteps(1);
  state.SetItemsProcessed(state.iterations() * n);
  loop.removeSystem(physics);
}
BENCHMARK(BM_WalkersStep)->Arg(1)->Arg(10)->Arg(40);

}  // namespace

BENCHMARK_MAIN();
