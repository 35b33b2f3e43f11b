#include <benchmark/benchmark.h>

#include "game/debug/Log.h"
#include "game/pool/Pool.h"
#include "game/production/CollectibleSpawnerSO.h"
#include "game/production/Collector.h"
#include "game/production/Cookie.h"
#include "game/production/ICarrier.h"
#include "game/production/JellyTower.h"
#include "game/tick/Move.h"
#include "game/tick/Movers.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace {

using namespace bakery;

class Carrier : public plat::Component, public ICarrier {
 public:
  bool effects = true;
  bool isPlayer() const override { return true; }
  bool applyEffects() const override { return effects; }
  void pause() override {}
  void resume() override {}
  void registerStack(Collector& s) override { s.upgrade(1); }
  void unregisterStack(Collector&) override {}
  void ground(float) override {}
};

// A carrier with a stack of `capacity` and a pool of goods, as on a busy floor.
struct Bench {
  explicit Bench(int capacity) : initial(capacity) {
    scene.provide<Movers>(movers);
    scene.provide<Log>(log);
    scene.provide<plat::Tweens>(tweens);
    scene.provide(physics);
    scene.provide(renderer);
    loop.addSystem(tweens);
    scene.createObject("tick").addComponent<Move>();
    plat::GameObject& o = scene.createObject("unit");
    o.setActive(false);
    carrier = &o.addComponent<Carrier>();
    plat::GameObject& box = scene.createObject("box", &o.transform());
    stack = &o.addComponent<Collector>();
    stack->collectExit.reset(&box);
    stack->collectorGrid = &grid;
    stack->initalCapacity = &initial;
    jelly = &o.addComponent<JellyTower>();
    jelly->collector.reset(stack);
    o.setActive(true);
  }
  Cookie& good() {
    auto& c = dynamic_cast<Cookie&>(goods.retrieve());
    c.value = 1;
    c.transform().setPosition({0, 0, 2});
    return c;
  }

  Movers movers;
  Log log{movers, [](std::string_view) {}};
  plat::Tweens tweens{1024};
  CollectibleSpawnerSO policy;
  VariableVector3SO grid{glm::vec3(1, 0.2f, 1)};
  VariableIntSO initial;
  plat::Scene scene;
  plat::GameLoop loop{scene};
  plat::PhysicsWorld physics{scene};  // registered with, never stepped
  plat::Renderer renderer{scene, nullptr};
  Pool<PoolItem> goods{scene, "goods",
                       plat::Template("good",
                                      [this](plat::Scene& s) -> plat::GameObject& {
                                        plat::GameObject& o = s.createObject("good");
                                        o.addComponent<plat::Rigidbody>();
                                        o.addComponent<plat::SphereCollider>(0.15f);
                                        o.addComponent<Cookie>().type = &policy;
                                        return o;
                                      }),
                       nullptr};
  Carrier* carrier = nullptr;
  Collector* stack = nullptr;
  JellyTower* jelly = nullptr;
};

// A full stack taken with flights and dropped at once, its flights flown to the end. The cycle
// takes more steps the taller the tower (higher slots fly longer, and each later drop's arc is
// longer by a fixed step), so "moves" counts what the steps had to move (flights and carried
// items, summed over the steps); the time per move should stay flat as the stack grows.
void BM_StackFillAndDrop(benchmark::State& state) {
  Bench b(static_cast<int>(state.range(0)));
  double moves = 0;
  const auto step = [&] {
    moves += b.stack->runningGrabs() + b.stack->runningDrops() + b.stack->collectedItems();
    b.loop.runSteps(1);
  };
  for (auto _ : state) {
    for (int i = 0; i < state.range(0); ++i) b.stack->take(b.good());
    while (b.stack->runningGrabs() > 0) step();
    b.stack->drop({3, 0, 3}, nullptr, 0, 0, 0.3f, 1, [](Dropable& d, bool) { d.discard(); }, {});
    while (b.stack->runningDrops() > 0) step();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["moves"] = moves / static_cast<double>(state.iterations());
  state.counters["time_per_move"] =
      benchmark::Counter(moves, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_StackFillAndDrop)->Arg(12)->Arg(40)->Arg(120)->Arg(360)->Unit(benchmark::kMicrosecond);

// One fixed step of a carried tower swaying.
void BM_TowerWobbleStep(benchmark::State& state) {
  Bench b(static_cast<int>(state.range(0)));
  b.carrier->effects = false;
  for (int i = 0; i < state.range(0); ++i) b.stack->take(b.good());
  for (Collectible* c : b.stack->list()) c->setWobbling(true);
  float x = 0;
  for (auto _ : state) {
    x = x > 1 ? 0 : x + 0.05f;
    b.carrier->transform().setPosition({x, 0, 0});
    b.jelly->move(0.02f);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TowerWobbleStep)->Arg(12)->Arg(40);

}  // namespace

BENCHMARK_MAIN();
