#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "content/levels/GameRun.h"
#include "game/production/Customer.h"
#include "game/production/CustomerQueue.h"
#include "game/records/BakeryTileStatus.h"
#include "game/save/Database.h"
#include "game/world/BakeSelection.h"
#include "game/world/BakeryWorld.h"
#include "game/world/PriceTag.h"
#include "game/world/WorldTile.h"
#include "platform/engine/Engine.h"
#include "platform/physics/MeshCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/support/level/GameLevel.h"

namespace content {
namespace {

// The main level seen from above, with an in-memory save.
struct MainRun : testsupport::GameLevel {
  MainRun() : GameLevel({.seed = 3}, {.name = "Overview"}) {
    if (started()) steps(2);
  }
};

// Buys the loaded floor still for sale, as a player does: the purchase, then its product.
void buyNextFloor(MainRun& run) {
  run.world()->debugUnlockTile();
  run.steps(30);
  plat::GameObject* window = run.scene().find("BakeSelection");
  ASSERT_NE(window, nullptr);
  window->getComponent<bakery::BakeSelection>()->choose(0);
  run.steps(80);
}

TEST(MainLevel, BuyingFloorOneBuildsItsBridgeAndLoadsFloorTwo) {
  MainRun run;
  if (!run.started()) GTEST_SKIP() << run.error();
  bakery::BakeryWorld* w = run.world();
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->tile(0), nullptr);
  EXPECT_EQ(w->tile(2), nullptr);
  ASSERT_NO_FATAL_FAILURE(buyNextFloor(run));  // floor 1, then its product
  ASSERT_NE(w->tile(2), nullptr);
  EXPECT_TRUE(w->tile(1)->isActive());
  EXPECT_TRUE(w->tileStatus(1).unlocked);
  EXPECT_TRUE(run.run().database().load<bakery::BakeryTileStatus>("wt", 1).unlocked);
  run.picture("main-floors.png");
}

// What a floor object is made of: each object's depth, name, whether it is switched on, and its
// components' types and whether they are on, in hierarchy order. The root's name (it carries the
// floor number) and the goods' names (they carry the floor's product) are left out.
std::string outline(const plat::GameObject& o, int depth = 0) {
  const bool named = depth > 0 && o.name().rfind("p:", 0) != 0;
  std::string out = std::string(static_cast<size_t>(depth), ' ') +
                    (named ? o.name() : std::string("-")) + (o.activeSelf() ? "" : " off");
  for (const auto& c : o.components())
    out += std::string(" ") + typeid(*c).name() + (c->enabled() ? "" : "-");
  out += "\n";
  for (const plat::Transform* t : o.transform().children())
    out += outline(t->gameObject(), depth + 1);
  return out;
}

// Buying a floor builds nothing in the step: the next floor object and every customer of the
// bought floor's line were made while the level loaded. What the purchase switches on is what a
// floor built on the spot has: floor 2 (made beforehand) ends as floor 1 (made on the spot) with
// the same objects, customers and records.
TEST(MainLevel, BuyingAFloorSwitchesOnWhatLoadingBuilt) {
  MainRun run;
  if (!run.started()) GTEST_SKIP() << run.error();
  bakery::BakeryWorld* w = run.world();
  ASSERT_NE(w, nullptr);
  const size_t floors = run.all<bakery::WorldTile>().size();
  const size_t customers = run.all<bakery::Customer>().size();
  EXPECT_EQ(floors, 3u);
  ASSERT_NO_FATAL_FAILURE(buyNextFloor(run));
  ASSERT_NO_FATAL_FAILURE(buyNextFloor(run));
  EXPECT_EQ(run.all<bakery::WorldTile>().size(), floors);
  EXPECT_EQ(run.all<bakery::Customer>().size(), customers);
  ASSERT_NE(w->tile(1), nullptr);
  ASSERT_NE(w->tile(2), nullptr);
  EXPECT_EQ(outline(w->tile(2)->gameObject()), outline(w->tile(1)->gameObject()));
  for (int n : {1, 2}) {
    SCOPED_TRACE(n);
    const auto queues = w->tile(n)->gameObject().getComponentsInChildren<bakery::CustomerQueue>();
    ASSERT_EQ(queues.size(), 1u);
    const bakery::CustomerQueue& q = *queues.front();
    EXPECT_TRUE(q.initialized());
    ASSERT_EQ(static_cast<int>(q.customers().size()), q.queueSize());
    for (const auto& c : q.customers()) {
      ASSERT_NE(c.get(), nullptr);
      EXPECT_TRUE(c->gameObject().activeInHierarchy());
    }
    const auto record = run.run().database().load<bakery::BakeryTileStatus>("wt", n);
    EXPECT_TRUE(record.unlocked);
    EXPECT_EQ(record.waySell, w->tileStatus(1).waySell);
    EXPECT_EQ(record.wayWork, w->tileStatus(1).wayWork);
  }
}

// The slabs collide in pieces about a cell wide, so that a trigger on a floor meets only the few
// under it.
TEST(MainLevel, FloorSlabsCollideInCellSizedPieces) {
  MainRun run;
  if (!run.started()) GTEST_SKIP() << run.error();
  bakery::BakeryWorld* w = run.world();
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->tile(0), nullptr);
  const auto slabs = w->tile(0)->gameObject().getComponentsInChildren<plat::MeshCollider>(true);
  plat::MeshCollider* slab = nullptr;
  for (plat::MeshCollider* c : slabs)
    if (c->gameObject().name() == "Slab") slab = c;
  ASSERT_NE(slab, nullptr);
  const auto& p = slab->positions();
  const auto& tris = slab->indices();
  ASSERT_FALSE(tris.empty());
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    const glm::vec3 lo = glm::min(p[tris[i]], glm::min(p[tris[i + 1]], p[tris[i + 2]]));
    const glm::vec3 hi = glm::max(p[tris[i]], glm::max(p[tris[i + 1]], p[tris[i + 2]]));
    ASSERT_LE(std::max(hi.x - lo.x, hi.z - lo.z), 1.0001f) << "triangle " << i / 3;
  }
}

}  // namespace
}  // namespace content
