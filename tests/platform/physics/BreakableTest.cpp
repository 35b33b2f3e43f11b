#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/physics/Breakable.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/ShardVisuals.h"
#include "platform/physics/ShellFracture.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace plat::testing {
namespace {

TEST(ShellFracture, PiecesTileTheShellAndAreWellFormed) {
  ShellFracture f;
  f.rings = 3;
  f.segments = 5;
  const auto shards = f.build();
  ASSERT_EQ(shards.size(), 15u);
  for (const ShardGeometry& s : shards) {
    ASSERT_FALSE(s.indices.empty());
    ASSERT_EQ(s.positions.size(), s.normals.size());
    for (uint32_t i : s.indices) ASSERT_LT(i, s.positions.size());
    for (size_t t = 0; t < s.indices.size(); t += 3) {
      const glm::vec3 a = s.positions[s.indices[t]], b = s.positions[s.indices[t + 1]],
                      c = s.positions[s.indices[t + 2]];
      // Winding agrees with the stored normal.
      EXPECT_GT(glm::dot(glm::cross(b - a, c - a), s.normals[s.indices[t]]), 0.0f);
      EXPECT_NEAR(glm::length(s.normals[s.indices[t]]), 1.0f, 1e-4f);
    }
    // Every vertex lies between the inner and outer surface of the shell.
    for (const glm::vec3& p : s.positions) {
      const glm::vec3 w = p + s.center;
      const float ry = w.y >= 0 ? f.radii.y : f.bottomRadius;
      const float k = std::sqrt(w.x * w.x / (f.radii.x * f.radii.x) + w.y * w.y / (ry * ry) +
                                w.z * w.z / (f.radii.z * f.radii.z));
      EXPECT_LT(k, 1.0f + 1e-4f);
      EXPECT_GT(k, 0.8f);
    }
  }
  // Same seed, same pieces; another seed, other cracks.
  EXPECT_EQ(f.build()[7].positions, shards[7].positions);
  f.seed = 2;
  EXPECT_NE(f.build()[7].positions, shards[7].positions);
}

TEST(ShellFracture, NonsenseSettingsAreHeldToWorkingOnes) {
  ShellFracture f;
  f.rings = 0;
  f.segments = -3;
  f.subdivisions = 0;
  f.thickness = -1;
  f.radii = {0, 0, 0};
  const auto shards = f.build();
  EXPECT_EQ(shards.size(), 6u);  // 2 rings × 3 segments
}

struct VisualLog : ShardVisuals {
  void dress(GameObject& piece, const ShardGeometry& shard, const GameObject& model) override {
    dressed.push_back(model.name() + "/" + piece.name());
    EXPECT_FALSE(shard.positions.empty());
  }
  std::vector<std::string> dressed;
};

class Breaking : public PhysicsTest {
 protected:
  Breaking() {
    scene.provide<ShardVisuals>(visuals);
    GameObject& egg = object("fargment1", {2, 1, 0});
    egg.setLayer(4);
    breakable = &egg.addComponent<Breakable>();
    breakable->fracture().rings = 3;
    breakable->fracture().segments = 4;
    breakable->setMass(1.2f);
  }
  ~Breaking() override { scene.withdraw<ShardVisuals>(visuals); }
  VisualLog visuals;
  Breakable* breakable;
};

TEST_F(Breaking, PiecesLandUnderStorageReadyForTheBlast) {
  breakable->activate();
  EXPECT_EQ(breakable->shards().size(), 12u);
  GameObject* root = breakable->demolish();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(breakable->demolish(), nullptr);
  EXPECT_FALSE(breakable->gameObject().activeSelf());

  GameObject* storage = scene.find("Storage_Fragments");
  ASSERT_NE(storage, nullptr);
  Transform* found = storage->transform().find("fargment1_root");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(&found->gameObject(), root);
  ASSERT_EQ(root->transform().childCount(), 12u);
  EXPECT_EQ(visuals.dressed.size(), 12u);
  EXPECT_EQ(visuals.dressed.front(), "fargment1/piece0");

  // Blow them apart from the egg's centre, as the game does: 500 × mass, radius 45.
  const glm::vec3 centre{2, 1, 0};
  std::vector<float> before;
  for (Transform* t : root->transform().children()) {
    auto* body = t->gameObject().getComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    ASSERT_NE(t->gameObject().getComponent<MeshCollider>(), nullptr);
    EXPECT_EQ(t->gameObject().layer(), 4);
    EXPECT_NEAR(body->mass(), 0.1f, 1e-6f);
    body->addExplosionForce(500.0f * body->mass(), centre, 45.0f);
    before.push_back(glm::length(t->position() - centre));
  }
  steps(10);
  for (size_t i = 0; i < before.size(); ++i) {
    const Transform& t = root->transform().child(i);
    const float now = glm::length(t.position() - centre);
    EXPECT_GT(now, before[i] + 0.5f) << "piece " << i;
  }
}

TEST_F(Breaking, SecondBreakableSharesTheStorage) {
  breakable->demolish();
  GameObject& other = object("fargment3", {0, 0, 0});
  other.addComponent<Breakable>().demolish();
  GameObject* storage = scene.find("Storage_Fragments");
  ASSERT_NE(storage, nullptr);
  EXPECT_EQ(storage->transform().childCount(), 2u);
  EXPECT_NE(storage->transform().find("fargment3_root"), nullptr);
}

}  // namespace
}  // namespace plat::testing
