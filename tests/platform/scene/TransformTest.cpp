#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/base/Rotations.h"
#include "platform/scene/Scene.h"

namespace plat {
namespace {

void expectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transform, EulerIsRollThenPitchThenYaw) {
  struct Case {
    glm::vec3 euler;
    glm::vec3 forward;  // where local +z ends up
    glm::vec3 up;       // where local +y ends up
  };
  const Case cases[] = {
      {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}},    // yaw turns +z towards +x
      {{90, 0, 0}, {0, -1, 0}, {0, 0, 1}},   // pitch down
      {{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}},   // roll
      {{90, 90, 0}, {0, -1, 0}, {1, 0, 0}},  // pitch first, yaw outermost
      {{0, 90, 90}, {1, 0, 0}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    const glm::quat q = math::quatFromEuler(c.euler);
    SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
    expectNear(q * glm::vec3(0, 0, 1), c.forward);
    expectNear(q * glm::vec3(0, 1, 0), c.up);
  }
}

TEST(Transform, EulerReadsBackWhatWasWritten) {
  const glm::vec3 cases[] = {{10, 20, 30}, {0, 270, 0}, {350, 45, 15}, {30, 180, 345}};
  for (const glm::vec3& e : cases) {
    SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
    expectNear(math::eulerFromQuat(math::quatFromEuler(e)), e, 1e-3f);
  }
}

TEST(Transform, ReparentKeepsTheWorldPoseOrTheLocalOne) {
  Scene scene;
  GameObject& parent = scene.createObject("parent");
  parent.transform().setPosition({10, 0, 0});
  parent.transform().setLocalEulerAngles({0, 90, 0});
  parent.transform().setLocalScale(2.0f);
  GameObject& child = scene.createObject("child");
  child.transform().setPosition({10, 0, 5});

  child.transform().setParent(&parent.transform(), true);
  expectNear(child.transform().position(), {10, 0, 5});
  expectNear(child.transform().localPosition(), {-2.5f, 0, 0});
  expectNear(child.transform().lossyScale(), {1, 1, 1});

  GameObject& other = scene.createObject("other");
  other.transform().setLocalPosition({1, 0, 0});
  other.transform().setParent(&parent.transform(), false);
  expectNear(other.transform().localPosition(), {1, 0, 0});
  expectNear(other.transform().position(), {10, 0, -2});
  expectNear(parent.transform().transformPoint({1, 0, 0}), {10, 0, -2});
  expectNear(parent.transform().inverseTransformPoint({10, 0, -2}), {1, 0, 0});
}

TEST(Transform, ForwardSetFacesTheDirectionWithWorldUp) {
  Scene scene;
  Transform& t = scene.createObject("t").transform();
  t.setForward({-1, 0, 0});
  expectNear(t.forward(), {-1, 0, 0});
  expectNear(t.up(), {0, 1, 0});
  EXPECT_NEAR(t.yaw(), 270.0f, 1e-3f);
  t.setForward({0, 0, 0});  // no direction: faces world forward, never NaN
  expectNear(t.forward(), {0, 0, 1});
}

TEST(Transform, PoseVersionChangesWithAnyAncestor) {
  Scene scene;
  GameObject& a = scene.createObject("a");
  GameObject& b = scene.createObject("b", &a.transform());
  const uint64_t before = b.transform().poseVersion();
  (void)b.transform().position();
  a.transform().setLocalPosition({6.5f, 0, 0});
  EXPECT_NE(b.transform().poseVersion(), before);
  expectNear(b.transform().position(), {6.5f, 0, 0});
}

TEST(Transform, FindSearchesDescendantsByName) {
  Scene scene;
  GameObject& root = scene.createObject("root");
  GameObject& mid = scene.createObject("mid", &root.transform());
  scene.createObject("leaf", &mid.transform());
  ASSERT_NE(root.transform().find("leaf"), nullptr);
  EXPECT_EQ(root.transform().find("root"), nullptr);
  // A cycle is refused rather than built.
  root.transform().setParent(&mid.transform());
  EXPECT_EQ(root.transform().parent(), nullptr);
}

}  // namespace
}  // namespace plat
