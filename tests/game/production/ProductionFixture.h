#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "game/debug/Log.h"
#include "game/pool/Pool.h"
#include "game/production/CollectibleSpawnerSO.h"
#include "game/production/Collector.h"
#include "game/production/Cookie.h"
#include "game/production/ICarrier.h"
#include "game/tick/Move.h"
#include "game/tick/Movers.h"
#include "platform/base/Random.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace bakery::testing {

// A unit as a carry stack sees it, counting what the stack asks of it.
class TestCarrier : public plat::Component, public ICarrier {
 public:
  bool player = true;
  bool effects = true;
  int level = -1;
  int pauses = 0;
  int resumes = 0;
  int gems = 0;
  float groundedAt = std::numeric_limits<float>::quiet_NaN();
  std::vector<Collectible*> collected;
  std::vector<Collector*> stacks;

  bool isPlayer() const override { return player; }
  bool applyEffects() const override { return effects; }
  void pause() override { ++pauses; }
  void resume() override { ++resumes; }
  void registerStack(Collector& s) override {
    if (level >= 0) s.upgrade(level);
    stacks.push_back(&s);
  }
  void unregisterStack(Collector& s) override { std::erase(stacks, &s); }
  void ground(float y) override { groundedAt = y; }
  void itemCollected(Collectible& c) override { collected.push_back(&c); }
  void gemCollected() override { ++gems; }
};

// A scene with the run's movers, tweens and a seeded random, goods from a pool and carry stacks
// on test carriers: enough to follow items in and out of a stack step by step.
struct ProductionFixture {
  ProductionFixture() {
    scene.provide<Movers>(movers);
    scene.provide<Log>(log);
    scene.provide<plat::Tweens>(tweens);
    scene.provide<plat::Random>(random);
    // Registered with, never stepped: the carry stacks follow their items without physics.
    scene.provide(physics);
    scene.provide(renderer);
    loop.addSystem(tweens);
    scene.createObject("tick").addComponent<Move>();
  }

  plat::Template goodTemplate(bool gem = false) {
    CollectibleTypeSO* policy = &spawner;
    return plat::Template(gem ? "gem" : "good", [policy, gem](plat::Scene& s) -> plat::GameObject& {
      plat::GameObject& o = s.createObject(gem ? "gem" : "good");
      o.addComponent<plat::Rigidbody>();
      o.addComponent<plat::SphereCollider>(0.15f);
      auto& c = o.addComponent<Cookie>();
      c.type = policy;
      c.gem = gem;
      c.collectScale = 0.8f;
      c.dropScale = 0.9f;
      c.spawnYAngle = 30.0f;
      return o;
    });
  }

  struct Stack {
    TestCarrier* unit;
    Collector* stack;
    plat::GameObject* basket;
  };
  // A carrier at `at` with its stack: a grid of `grid`, base capacity 5, 2 more a level.
  Stack makeStack(glm::vec3 at = {0, 0, 0}, bool stopWhenFull = true, int level = 1) {
    plat::GameObject& o = scene.createObject("unit");
    o.setActive(false);
    o.transform().setPosition(at);
    auto& unit = o.addComponent<TestCarrier>();
    unit.level = level;
    plat::GameObject& box = scene.createObject("container", &o.transform());
    box.transform().setLocalPosition({0, 0.6f, 0.3f});
    plat::GameObject& entrance = scene.createObject("entrance", &o.transform());
    entrance.transform().setLocalPosition({0, 0.2f, 0.2f});
    plat::GameObject& mid = scene.createObject("mid", &o.transform());
    mid.transform().setLocalPosition({0, 1.2f, 0.1f});
    plat::GameObject& basket = scene.createObject("basket", &o.transform());
    auto& c = o.addComponent<Collector>();
    c.stopWhenFull = stopWhenFull;
    c.collectExit.reset(&box);
    c.collectorEntrance.reset(&entrance);
    c.collectorMidPoint.reset(&mid);
    c.basket.reset(&basket);
    c.collectorGrid = &grid;
    c.initalCapacity = &initial;
    c.capacityIncrement = &increment;
    c.collectorUI = [this](int n, int cap) { counter.emplace_back(n, cap); };
    o.setActive(true);
    return {&unit, &c, &basket};
  }

  Cookie& good(int value, glm::vec3 at = {0, 0, 2}, bool gem = false) {
    Pool<PoolItem>& pool = gem ? gems : goods;
    auto& c = dynamic_cast<Cookie&>(pool.retrieve());
    c.value = value;
    c.transform().setPosition(at);
    return c;
  }

  void steps(int n) { loop.runSteps(static_cast<uint64_t>(n)); }
  // Until nothing flies any more, at most `limit` steps.
  void settle(Collector& c, int limit = 500) {
    for (int i = 0; i < limit && (c.runningGrabs() > 0 || c.runningDrops() > 0); ++i) steps(1);
  }

  // Everything the scene's objects point at outlives the scene.
  Movers movers;
  Log log{movers, [](std::string_view) {}};
  plat::Tweens tweens{256};
  plat::Random random{42};
  CollectibleSpawnerSO spawner;
  VariableVector3SO grid{glm::vec3(3, 0.4f, 2)};
  VariableIntSO initial{5};
  VariableIntSO increment{2};
  std::vector<std::pair<int, int>> counter;
  plat::Scene scene;
  plat::GameLoop loop{scene};
  plat::PhysicsWorld physics{scene};
  plat::Renderer renderer{scene, nullptr};
  Pool<PoolItem> goods{scene, "p:cookie", goodTemplate(), nullptr};
  Pool<PoolItem> gems{scene, "gems", goodTemplate(true), nullptr};
};

}  // namespace bakery::testing
