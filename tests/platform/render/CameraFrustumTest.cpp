#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace plat {
namespace {

// A camera at the origin looking along +z, 60 degrees tall on a square screen, 1 to 50 deep.
class FrustumTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene_.provide(renderer_);
    GameObject& o = scene_.createObject("Camera");
    camera_ = &o.addComponent<Camera>();
    camera_->setFieldOfView(60.0f);
    camera_->setClipPlanes(1.0f, 50.0f);
    camera_->setPixelSize(100, 100);
  }
  Scene scene_;
  Renderer renderer_{scene_, nullptr};
  Camera* camera_ = nullptr;
};

TEST_F(FrustumTest, BoxesAgainstTheSixPlanes) {
  // At distance z the half-height (and half-width) of the view is z * tan(30°) = 0.577 z.
  struct Case {
    const char* what;
    glm::vec3 centre;
    glm::vec3 size;
    bool visible;
  } cases[] = {
      {"straight ahead", {0, 0, 10}, {1, 1, 1}, true},
      {"behind the camera", {0, 0, -10}, {1, 1, 1}, false},
      {"nearer than the near plane", {0, 0, 0.3f}, {0.2f, 0.2f, 0.2f}, false},
      {"crossing the near plane", {0, 0, 1.0f}, {0.2f, 0.2f, 0.2f}, true},
      {"past the far plane", {0, 0, 60}, {1, 1, 1}, false},
      {"crossing the far plane", {0, 0, 50}, {1, 1, 1}, true},
      {"off to the right", {7, 0, 10}, {1, 1, 1}, false},
      {"just inside the right edge", {6.0f, 0, 10}, {1, 1, 1}, true},
      {"off to the left", {-7, 0, 10}, {1, 1, 1}, false},
      {"above", {0, 7, 10}, {1, 1, 1}, false},
      {"below", {0, -7, 10}, {1, 1, 1}, false},
      {"around the camera", {0, 0, 0}, {200, 200, 200}, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(camera_->isVisible(Bounds(c.centre, c.size)), c.visible) << c.what;
}

TEST_F(FrustumTest, PlanesFollowEveryMoveAndLensChange) {
  const Bounds ahead({0, 0, 10}, glm::vec3(1));
  EXPECT_TRUE(camera_->isVisible(ahead));
  camera_->transform().setEulerAngles({0, 180, 0});  // turn round
  EXPECT_FALSE(camera_->isVisible(ahead));
  camera_->transform().setEulerAngles({0, 0, 0});
  camera_->transform().setPosition({0, 0, 20});  // walk past it
  EXPECT_FALSE(camera_->isVisible(ahead));
  camera_->transform().setPosition({0, 0, 0});
  const Bounds wide({7, 0, 10}, glm::vec3(1));
  EXPECT_FALSE(camera_->isVisible(wide));
  camera_->setFieldOfView(100.0f);
  EXPECT_TRUE(camera_->isVisible(wide));
  // Inward normals: the centre of the view is on the positive side of all six.
  for (const Plane& p : camera_->frustumPlanes()) EXPECT_GT(p.signedDistance({0, 0, 10}), 0.0f);
}

TEST_F(FrustumTest, ScreenPointsAndRaysAgree) {
  camera_->transform().setPosition({1, 2, 3});
  camera_->transform().setEulerAngles({30, 40, 0});
  const glm::vec3 world = camera_->transform().transformPoint({0.5f, -0.3f, 8.0f});
  const glm::vec3 screen = camera_->worldToScreenPoint(world);
  EXPECT_NEAR(screen.z, 8.0f, 1e-3f);
  const glm::vec3 back = camera_->screenToWorldPoint(screen);
  EXPECT_NEAR(glm::distance(back, world), 0.0f, 1e-3f);
  // The screen's centre is straight ahead; y grows upwards.
  const glm::vec3 centre =
      camera_->worldToScreenPoint(camera_->transform().transformPoint({0, 0, 5}));
  EXPECT_NEAR(centre.x, 50.0f, 1e-3f);
  EXPECT_NEAR(centre.y, 50.0f, 1e-3f);
  EXPECT_GT(camera_->worldToScreenPoint(camera_->transform().transformPoint({0, 1, 5})).y, 50.0f);
  EXPECT_NEAR(camera_->viewHeightAtUnitDistance(), 2.0f * std::tan(glm::radians(30.0f)), 1e-5f);
}

}  // namespace
}  // namespace plat
