// One fixed step of a busy level: three floors of mesh slabs, 40 walking units with a capsule
// trigger each, 300 goods and cash piles (half frozen in place), 30 trigger volumes, and the
// units' 50 ground rays and 50 obstacle probes.
#include <cmath>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

using namespace plat;

constexpr int kGround = 6, kPlayer = 3, kCollectable = 7, kContainer = 8, kObstacle = 9;
constexpr float kFloorSize = 13.0f;
constexpr float kFloorGap = 16.0f;

// A slab of n × n quads, a little uneven like the generated floors.
void addSlab(GameObject& o, int n) {
  std::vector<glm::vec3> v;
  std::vector<uint32_t> idx;
  const float step = kFloorSize / static_cast<float>(n);
  for (int z = 0; z <= n; ++z)
    for (int x = 0; x <= n; ++x)
      v.push_back(
          {x * step - kFloorSize / 2, 0.02f * std::sin(x * 1.3f + z), z * step - kFloorSize / 2});
  for (int z = 0; z < n; ++z)
    for (int x = 0; x < n; ++x) {
      const uint32_t a = static_cast<uint32_t>(z * (n + 1) + x), b = a + 1,
                     c = a + static_cast<uint32_t>(n + 1), d = c + 1;
      idx.insert(idx.end(), {a, c, b, b, c, d});
    }
  o.addComponent<MeshCollider>(v, idx);
}

// What a level holds. The defaults are the stress case; gameCounts() what the late game holds
// (60 game minutes of autoplay, 4 floors bought: 40 bodies, 13 of them dynamic goods lying
// frozen in their pans, 27 kinematic units, 59 colliders).
struct Counts {
  int zonesPerFloor = 10;     // trigger volumes: tags, displays, registers, ladders
  int obstaclesPerFloor = 4;  // for the probes
  int goodsPerFloor = 100;    // half frozen in pans, half cash piles free to settle
  bool goodsOnlyInPans = false;
  int units = 40;  // a solid body and a collector's trigger each
};
Counts gameCounts() {
  Counts c;
  c.zonesPerFloor = 2;
  c.obstaclesPerFloor = 4;
  c.goodsPerFloor = 5;  // 13 over three floors, rounded up
  c.goodsOnlyInPans = true;
  c.units = 27;
  return c;
}

struct Level {
  Scene scene;
  GameLoop loop{scene};
  PhysicsWorld world{scene};
  bool provided = (scene.provide(world), true);
  std::vector<Rigidbody*> units;
  std::vector<glm::vec3> homes;
  uint64_t tick = 0;

  // Crowded: every unit walks through the pans and the cash piles, so nothing ever sleeps.
  // Otherwise units keep to their lanes past the trigger volumes, and one unit a floor works
  // the cash area, as in a running level.
  // `slabQuads`: quads along each side of a floor slab (the ground's triangle count drives the
  // cost of every awake body resting on it).
  Level(bool crowded, int slabQuads, int settleSteps = 200, const Counts& counts = {}) {
    loop.addSystem(world);
    for (int f = 0; f < 3; ++f) {
      const float x0 = f * kFloorGap;
      GameObject& floor = scene.createObject("floor" + std::to_string(f));
      floor.setLayer(kGround);
      floor.transform().setPosition({x0, 0, 0});
      addSlab(floor, slabQuads);
      // Ten trigger volumes a floor: tags, displays, registers, ladders.
      for (int t = 0; t < counts.zonesPerFloor; ++t) {
        GameObject& zone = scene.createObject("zone", &floor.transform());
        zone.setLayer(kContainer);
        zone.transform().setLocalPosition({-5.0f + t * 1.1f, 0.5f, t % 2 ? 1.5f : -1.5f});
        zone.addComponent<BoxCollider>(glm::vec3(1.0f)).setTrigger(true);
      }
      // A few obstacles for the probes.
      for (int k = 0; k < counts.obstaclesPerFloor; ++k) {
        GameObject& oven = scene.createObject("oven", &floor.transform());
        oven.setLayer(kObstacle);
        oven.transform().setLocalPosition({-4.5f + k * 3.0f, 0.75f, -5.0f});
        oven.addComponent<BoxCollider>(glm::vec3(1.5f));
      }
      // 100 goods: 50 frozen in their pans, 50 cash piles free to settle.
      for (int g = 0; g < counts.goodsPerFloor; ++g) {
        GameObject& good = scene.createObject("good", &floor.transform());
        good.setLayer(kCollectable);
        const bool inPan = counts.goodsOnlyInPans || g < counts.goodsPerFloor / 2;
        const float gx = -5.0f + (g % 10) * 1.1f;
        const float gz = crowded ? (inPan ? -2.5f : 1.5f + (g / 10 - 5) * 0.5f)
                                 : (inPan ? -3.5f : 3.5f + (g / 10 - 5) * 0.5f);
        good.transform().setLocalPosition({gx, inPan ? 1.0f + (g / 10) * 0.3f : 0.3f, gz});
        good.addComponent<BoxCollider>(glm::vec3(0.4f, 0.15f, 0.4f));
        auto& body = good.addComponent<Rigidbody>(0.2f);
        body.setConstraints(inPan ? Freeze::kAll : Freeze::kPositionXZAndRotation);
      }
    }
    // 40 units walking about, each with a solid body and a collector's capsule trigger.
    for (int u = 0; u < counts.units; ++u) {
      const float lane = crowded ? (u / 15 - 1) * 2.5f : (u < 3 ? 4.0f : 0.0f);
      const glm::vec3 home{(u % 3) * kFloorGap + ((u / 3) % 5 - 2) * 2.0f, 0.0f, lane};
      GameObject& unit = scene.createObject("unit");
      unit.setLayer(kPlayer);
      unit.transform().setPosition(home);
      unit.addComponent<CapsuleCollider>(0.35f, 1.6f, 1, glm::vec3(0, 0.8f, 0));
      auto& body = unit.addComponent<Rigidbody>(1.0f);
      body.setKinematic(true);
      GameObject& reach = scene.createObject("reach", &unit.transform());
      reach.transform().setLocalPosition({0, 0.8f, 0});
      reach.addComponent<CapsuleCollider>(0.7f, 2.0f).setTrigger(true);
      units.push_back(&body);
      homes.push_back(home);
    }
    // Let the piles settle, as they have in a level that has been running.
    for (int i = 0; i < settleSteps; ++i) step();
  }

  void step() {
    ++tick;
    // Units walk small circles: every step moves all of them, and every trigger they carry.
    for (size_t i = 0; i < units.size(); ++i) {
      const float a = static_cast<float>(tick) * 0.05f + static_cast<float>(i);
      units[i]->movePosition(homes[i] + glm::vec3(std::cos(a), 0, std::sin(a)) * 1.2f);
    }
    loop.runSteps(1);
    // Their probes: 50 rays down onto the ground, 50 obstacle spheres of one.
    Collider* one[1];
    int seen = 0;
    for (int p = 0; p < 50; ++p) {
      const glm::vec3 at = units[static_cast<size_t>(p) % units.size()]->position();
      if (world.raycast(at + glm::vec3(0, 1.5f, 0), {0, -1, 0}, 10.0f, 1u << kGround)) ++seen;
      seen += static_cast<int>(
          world.overlapSphere(at + glm::vec3(0, 0.5f, 0.4f), 0.3f, one, 1u << kObstacle));
    }
    benchmark::DoNotOptimize(seen);
  }
};

void report(benchmark::State& state, Level& level) {
  state.counters["bodies"] = static_cast<double>(level.world.bodyCount());
  state.counters["colliders"] = static_cast<double>(level.world.colliderCount());
  state.counters["triggerContacts"] = static_cast<double>(level.world.triggerContactCount());
  int awake = 0;
  for (const auto& o : level.scene.objects())
    if (auto* b = o->getComponent<Rigidbody>(); b && !b->isKinematic() && !b->isSleeping()) ++awake;
  state.counters["awake"] = awake;
}

void BM_LevelStep(benchmark::State& state) {
  Level level(false, static_cast<int>(state.range(0)));
  for (auto _ : state) level.step();
  report(state, level);
}
BENCHMARK(BM_LevelStep)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

void BM_CrowdedLevelStep(benchmark::State& state) {
  Level level(true, static_cast<int>(state.range(0)));
  for (auto _ : state) level.step();
  report(state, level);
}
BENCHMARK(BM_CrowdedLevelStep)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

// The late game's own counts (the slab as generated: a few quads a side), beside the stress
// cases above.
void BM_GameCountsStep(benchmark::State& state) {
  Level level(false, 4, 200, gameCounts());
  for (auto _ : state) level.step();
  report(state, level);
}
BENCHMARK(BM_GameCountsStep)->Unit(benchmark::kMicrosecond);

// The first steps of a level just built: every pile still falling.
void BM_FirstSteps(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto level = std::make_unique<Level>(false, 16, 0);
    state.ResumeTiming();
    for (int i = 0; i < 10; ++i) level->step();
    state.PauseTiming();
    level.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstSteps)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
