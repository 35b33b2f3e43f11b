#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OffscreenSurface.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shapes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace plat {
namespace {

// A tiny offscreen scene: a camera 5 units behind the origin looking along +z over a plain
// background, and helpers to drop boxes in front of it.
class PictureTest : public ::testing::Test {
 protected:
  static constexpr int kSize = 64;

  void SetUp() override {
    SurfaceError error;
    surface_ = OffscreenSurface::create({kSize, kSize, 0}, error);
    if (!surface_) GTEST_SKIP() << "no GL for offscreen drawing: " << error.message;
    renderer_ = std::make_unique<Renderer>(scene_, surface_.get());
    GameObject& cam = scene_.createObject("Camera");
    cam.transform().setPosition({0, 0, -5});
    camera_ = &cam.addComponent<Camera>();
    camera_->setClearFlags(Camera::Clear::SolidColor);
    camera_->setBackground(kBackground);
    camera_->setCullingMask(Camera::kAllLayers & ~Camera::layerBit(5));
  }

  MeshRenderer& box(const glm::vec3& at, std::shared_ptr<Material> m, float size = 1.0f) {
    GameObject& o = scene_.createObject("Box");
    o.transform().setPosition(at);
    return o.addComponent<MeshRenderer>(Shapes::boxMesh(glm::vec3(size)), std::move(m));
  }

  Image draw() {
    renderer_->render();
    return renderer_->readPixels();
  }

  static void expectNear(const std::array<uint8_t, 4>& px, const Color& c, int tol = 3) {
    uint8_t want[4];
    c.toBytes(want);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(px[k], want[k], tol) << "channel " << k;
  }

  static constexpr Color kBackground{0.2f, 0.4f, 0.6f, 1.0f};
  Scene scene_;
  std::unique_ptr<OffscreenSurface> surface_;
  std::unique_ptr<Renderer> renderer_;
  Camera* camera_ = nullptr;
};

TEST_F(PictureTest, ObjectColourWhereItStandsBackgroundElsewhere) {
  box({0, 0, 0}, Material::unlit({1, 0, 0, 1}));
  const Image img = draw();
  ASSERT_EQ(img.width, kSize);
  expectNear(img.pixel(kSize / 2, kSize / 2), {1, 0, 0, 1});
  expectNear(img.pixel(2, 2), kBackground);
  expectNear(img.pixel(kSize - 3, kSize - 3), kBackground);
  EXPECT_EQ(renderer_->stats().drawCalls, 1);
  EXPECT_EQ(renderer_->stats().triangles, 12);
}

}  // namespace
}  // namespace plat

namespace plat {
namespace {

TEST_F(PictureTest, FrontFacesAreSeenAndBackFacesCulled) {
  MeshBuilder b;
  Shapes::plane(b, 4.0f, 4.0f);
  GameObject& o = scene_.createObject("Plane");
  o.addComponent<MeshRenderer>(b.build(), Material::unlit({0, 1, 0, 1}));
  // From above: seen.
  camera_->transform().setPosition({0, 5, 0});
  camera_->transform().setEulerAngles({90, 0, 0});
  expectNear(draw().pixel(kSize / 2, kSize / 2), {0, 1, 0, 1});
  // From below: culled.
  camera_->transform().setPosition({0, -5, 0});
  camera_->transform().setEulerAngles({-90, 0, 0});
  expectNear(draw().pixel(kSize / 2, kSize / 2), kBackground);
}

}  // namespace
}  // namespace plat
