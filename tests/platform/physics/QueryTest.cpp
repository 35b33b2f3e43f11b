#include <cmath>
#include <limits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/physics/MeshCollider.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace plat::testing {
namespace {

constexpr int kGround = 6;
constexpr int kObstacle = 9;
constexpr float kInf = std::numeric_limits<float>::infinity();

// A flat square slab of two triangles, `half` wide each way, at the object's origin.
MeshCollider& slab(GameObject& o, float half) {
  const glm::vec3 v[] = {{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}};
  const uint32_t i[] = {0, 2, 1, 0, 3, 2};
  return o.addComponent<MeshCollider>(v, i);
}

class Queries : public PhysicsTest {
 protected:
  Queries() {
    GameObject& ground = object("ground", {0, 0, 0});
    ground.setLayer(kGround);
    slab(ground, 10.0f);
    GameObject& crate = object("crate", {0, 2, 0});
    crate.setLayer(kObstacle);
    crate.addComponent<BoxCollider>(glm::vec3(1.0f));
    // A trigger right above the crate: probes must look through it.
    GameObject& zone = object("zone", {0, 4, 0});
    zone.setLayer(kObstacle);
    zone.addComponent<BoxCollider>(glm::vec3(2.0f)).setTrigger(true);
  }
  std::string rayDown(const glm::vec3& from, float length, uint32_t mask,
                      QueryTriggers t = QueryTriggers::kIgnore) {
    auto hit = world.raycast(from, {0, -1, 0}, length, mask, t);
    return hit ? hit->collider->gameObject().name() : "none";
  }
};

TEST_F(Queries, RaycastLayerMaskAndTriggers) {
  struct Case {
    uint32_t mask;
    QueryTriggers triggers;
    const char* expected;
  } cases[] = {
      {kAllLayers, QueryTriggers::kIgnore, "crate"},
      {layerBit(kGround), QueryTriggers::kIgnore, "ground"},
      {layerBit(kObstacle), QueryTriggers::kIgnore, "crate"},
      {layerBit(kObstacle), QueryTriggers::kCollide, "zone"},
      {layerBit(3), QueryTriggers::kIgnore, "none"},
      {64u, QueryTriggers::kIgnore, "ground"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(rayDown({0, 10, 0}, kInf, c.mask, c.triggers), c.expected) << "mask " << c.mask;
}

TEST_F(Queries, RaycastReportsPointNormalDistanceAndRespectsLength) {
  auto hit = world.raycast({3, 10, 1}, {0, -2, 0}, kInf, layerBit(kGround));
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.x, 3.0f, 1e-4f);
  EXPECT_NEAR(hit->point.y, 0.0f, 1e-4f);
  EXPECT_NEAR(hit->normal.y, 1.0f, 1e-4f);
  EXPECT_NEAR(hit->distance, 10.0f, 1e-3f);
  EXPECT_EQ(rayDown({3, 10, 1}, 9.9f, layerBit(kGround)), "none");
  EXPECT_EQ(rayDown({3, 10, 1}, 10.1f, layerBit(kGround)), "ground");
  // Sideways into the crate, and nonsense that finds nothing.
  auto side = world.raycast({-5, 2, 0}, {1, 0, 0});
  ASSERT_TRUE(side);
  EXPECT_NEAR(side->point.x, -0.5f, 1e-3f);
  EXPECT_NEAR(side->normal.x, -1.0f, 1e-3f);
  EXPECT_FALSE(world.raycast({0, 10, 0}, {0, 0, 0}));
  EXPECT_FALSE(world.raycast({0, 10, 0}, {0, -1, 0}, -1.0f));
  EXPECT_FALSE(world.raycast({0, 10, 0}, {0, -1, 0}, std::nanf("")));
}

TEST_F(Queries, SphereOverlapMaskBufferAndTriggers) {
  Collider* buffer[4] = {};
  // Touches the crate (top at 2.5), the zone (bottom at 3) and nothing on the ground.
  EXPECT_EQ(world.overlapSphere({0, 2.9f, 0}, 0.5f, buffer, kAllLayers), 1u);
  EXPECT_EQ(buffer[0]->gameObject().name(), "crate");
  EXPECT_EQ(world.overlapSphere({0, 2.9f, 0}, 0.5f, buffer, kAllLayers, QueryTriggers::kCollide),
            2u);
  EXPECT_EQ(world.overlapSphere({0, 2.9f, 0}, 0.5f, buffer, layerBit(kGround)), 0u);
  // A one-element buffer takes one; a near miss takes none.
  Collider* one[1] = {};
  EXPECT_EQ(world.overlapSphere({0, 2.9f, 0}, 0.5f, one, kAllLayers, QueryTriggers::kCollide), 1u);
  EXPECT_FALSE(world.checkSphere({0, 2.0f, 0.85f}, 0.3f, 512u));
  EXPECT_TRUE(world.checkSphere({0, 2.0f, 0.75f}, 0.3f, 512u));
  EXPECT_TRUE(world.checkSphere({5, 0.1f, 5}, 0.2f, 64u));
}

TEST_F(Queries, ANewSizeIsSeenByTheNextQuery) {
  auto& crate = *scene.find("crate")->getComponent<BoxCollider>();
  EXPECT_EQ(rayDown({2, 10, 0}, kInf, layerBit(kObstacle)), "none");
  crate.setSize({5, 1, 5});
  EXPECT_EQ(rayDown({2, 10, 0}, kInf, layerBit(kObstacle)), "crate");
  crate.setCenter({0, 0, 10});
  EXPECT_EQ(rayDown({2, 10, 0}, kInf, layerBit(kObstacle)), "none");
}

TEST_F(Queries, DisabledAndDyingCollidersAreNotSeen) {
  GameObject& crate = *scene.find("crate");
  crate.getComponent<Collider>()->setEnabled(false);
  EXPECT_EQ(rayDown({0, 10, 0}, kInf, kAllLayers), "ground");
  crate.getComponent<Collider>()->setEnabled(true);
  EXPECT_EQ(rayDown({0, 10, 0}, kInf, kAllLayers), "crate");
  scene.destroy(crate);
  EXPECT_EQ(rayDown({0, 10, 0}, kInf, kAllLayers), "ground");
}

// The world shifts a whole floor by one tile in one step; probes must find it there at once,
// and bodies must land on it where it now is.
TEST_F(PhysicsTest, ShiftedFloorIsHitWhereItNowIs) {
  GameObject& world0 = object("world", {0, 0, 0});
  GameObject& floor = object("floor", {0, 0, 0}, &world0.transform());
  floor.setLayer(kGround);
  slab(floor, 3.0f);
  steps(1);
  EXPECT_TRUE(world.raycast({0, 5, 0}, {0, -1, 0}, kInf, 64u));
  world0.transform().translate({6.5f, 0, 0});
  EXPECT_FALSE(world.raycast({0, 5, 0}, {0, -1, 0}, kInf, 64u));
  EXPECT_TRUE(world.raycast({6.5f, 5, 0}, {0, -1, 0}, kInf, 64u));

  GameObject& box = object("box", {6.5f, 0.6f, 0});
  box.addComponent<BoxCollider>(glm::vec3(0.5f));
  box.addComponent<Rigidbody>();
  world0.transform().translate({0, 0, 0.1f});
  steps(60);
  EXPECT_NEAR(box.transform().position().y, 0.25f, 0.03f);
}

TEST_F(PhysicsTest, BrokenMeshesKeepWhatIsValid) {
  GameObject& o = object("odd", {0, 0, 0});
  const glm::vec3 v[] = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
  // One good triangle, one pointing past the vertices, and a stray index.
  const uint32_t i[] = {0, 2, 1, 0, 9, 2, 3};
  auto& mesh = o.addComponent<MeshCollider>(v, i);
  EXPECT_EQ(mesh.indices().size(), 3u);
  EXPECT_TRUE(world.raycast({0.5f, 1, -0.2f}, {0, -1, 0}));
  EXPECT_FALSE(world.raycast({-0.5f, 1, 0.2f}, {0, -1, 0}));
  mesh.setMesh({}, {});
  EXPECT_FALSE(world.raycast({0.5f, 1, -0.2f}, {0, -1, 0}));
}

TEST_F(PhysicsTest, BoundsFollowCentreSizeAndPose) {
  GameObject& o = object("stack", {1, 0, 0});
  o.transform().setLocalScale(2.0f);
  auto& box = o.addComponent<BoxCollider>(glm::vec3(1, 2, 1), glm::vec3(0, 1, 0));
  Bounds b = box.bounds();
  EXPECT_NEAR(b.center.y, 2.0f, 1e-4f);
  EXPECT_NEAR(b.size().y, 4.0f, 0.01f);
  EXPECT_NEAR(b.size().x, 2.0f, 0.01f);
  o.transform().setEulerAngles({0, 0, 90});
  box.setSize({1, 4, 1});
  b = box.bounds();
  EXPECT_NEAR(b.size().x, 8.0f, 0.01f);
  EXPECT_NEAR(b.center.x, 1.0f - 2.0f, 1e-3f);
}

}  // namespace
}  // namespace plat::testing
