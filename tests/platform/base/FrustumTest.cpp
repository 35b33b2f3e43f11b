#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/base/Frustum.h"

namespace plat {
namespace {

// A camera at the origin looking down -z (glm's own convention), 90 degree field of view,
// square, from 1 to 100: at distance d the view is d wide each side.
Frustum testFrustum() {
  const glm::mat4 proj = glm::perspective(glm::radians(90.0f), 1.0f, 1.0f, 100.0f);
  return Frustum(proj);
}

TEST(FrustumTest, BoxesAgainstTheSixPlanes) {
  const Frustum f = testFrustum();
  struct Case {
    const char* what;
    glm::vec3 center, size;
    bool visible;
  } cases[] = {
      {"in the middle", {0, 0, -10}, {1, 1, 1}, true},
      {"behind the camera", {0, 0, 10}, {1, 1, 1}, false},
      {"closer than near", {0, 0, -0.3f}, {0.2f, 0.2f, 0.2f}, false},
      {"beyond far", {0, 0, -150}, {1, 1, 1}, false},
      {"across far", {0, 0, -100}, {1, 1, 4}, true},
      {"off to the left", {-20, 0, -10}, {1, 1, 1}, false},
      {"off to the right", {20, 0, -10}, {1, 1, 1}, false},
      {"above", {0, 20, -10}, {1, 1, 1}, false},
      {"below", {0, -20, -10}, {1, 1, 1}, false},
      {"across the left edge", {-10.4f, 0, -10}, {1, 1, 1}, true},
      {"just past the left edge", {-11.2f, 0, -10}, {1, 1, 1}, false},
      {"around the camera", {0, 0, 0}, {500, 500, 500}, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(f.intersects(Bounds(c.center, c.size)), c.visible) << c.what;
}

TEST(FrustumTest, PlanesFaceInwards) {
  const Frustum f = testFrustum();
  for (const Plane& p : f.planes()) {
    EXPECT_NEAR(glm::length(p.normal), 1.0f, 1e-5f);
    EXPECT_GT(p.signedDistance({0, 0, -10}), 0.0f);
  }
  EXPECT_TRUE(f.contains({0, 0, -50}));
  EXPECT_FALSE(f.contains({0, 0, -101}));
}

TEST(FrustumTest, FollowsTheViewMatrix) {
  // The same camera moved to x = 100: the box at the origin is now off to the left.
  const glm::mat4 proj = glm::perspective(glm::radians(90.0f), 1.0f, 1.0f, 100.0f);
  const glm::mat4 view = glm::lookAt(glm::vec3(100, 0, 0), glm::vec3(100, 0, -1), {0, 1, 0});
  const Frustum f(proj * view);
  EXPECT_FALSE(f.intersects(Bounds({0, 0, -10}, {1, 1, 1})));
  EXPECT_TRUE(f.intersects(Bounds({100, 0, -10}, {1, 1, 1})));
}

}  // namespace
}  // namespace plat
