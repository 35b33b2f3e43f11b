#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "platform/render/Camera.h"
#include "platform/render/CameraRig.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OffscreenSurface.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shapes.h"
#include "platform/render/SkinnedMeshRenderer.h"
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
    scene_.provide(*renderer_);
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

namespace plat {
namespace {

TEST_F(PictureTest, LayerFiveIsDrawnByTheUiCameraOverTheWorld) {
  box({0, 0, 0}, Material::unlit({0, 0, 1, 1}), 3.0f);
  // Behind the world's box, yet drawn over it: the UI camera clears depth first.
  MeshRenderer& hud = box({0, 0, 2}, Material::unlit({1, 0, 0, 1}), 0.5f);
  hud.gameObject().setLayer(CameraRig::kUiLayer);
  GameObject& uiCam = scene_.createObject("UICamera");
  uiCam.transform().setPosition({0, 0, -5});
  Camera& ui = uiCam.addComponent<Camera>();
  ui.setCullingMask(Camera::layerBit(CameraRig::kUiLayer));
  ui.setClearFlags(Camera::Clear::DepthOnly);
  ui.setDepth(1);
  Image img = draw();
  expectNear(img.pixel(kSize / 2, kSize / 2), {1, 0, 0, 1});
  expectNear(img.pixel(kSize / 2 + 12, kSize / 2), {0, 0, 1, 1});
  // The world camera alone never draws layer 5.
  ui.setEnabled(false);
  expectNear(draw().pixel(kSize / 2, kSize / 2), {0, 0, 1, 1});
}

TEST_F(PictureTest, FlashTurnsALitObjectWhiteOnlyWithTheEmissionKeyword) {
  MeshRenderer& r = box({0, 0, 0}, Material::lit({0.5f, 0.1f, 0.1f, 1}));
  auto flash = [&](float t) {
    for (const auto& m : r.materials()) {
      m->setFloat("_ShnIntense", t);
      m->setColor("_EmissionColor", Color::white() * t);
      m->setColor("_Emission", Color::white() * t);
    }
  };
  flash(1.0f);
  const auto plain = draw().pixel(kSize / 2, kSize / 2);
  EXPECT_LT(plain[1], 100) << "no keyword, no flash";
  for (const auto& m : r.materials()) m->enableKeyword("_EMISSION");
  expectNear(draw().pixel(kSize / 2, kSize / 2), Color::white(), 1);
  flash(0.0f);
  const auto after = draw().pixel(kSize / 2, kSize / 2);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(after[k], plain[k]);
}

TEST_F(PictureTest, SharedMaterialsChangeEveryUserOwnCopiesOnlyTheirRenderer) {
  auto shared = Material::unlit({0, 1, 0, 1});
  MeshRenderer& left = box({-1.2f, 0, 0}, shared);
  MeshRenderer& right = box({1.2f, 0, 0}, shared);
  // An own copy: repainting it leaves the other box green.
  EXPECT_EQ(left.replaceColor({0, 1, 0, 1}, {1, 0, 0, 1}), 1);
  EXPECT_EQ(left.replaceColor({0, 0, 1, 1}, {1, 1, 1, 1}), 0);
  Image img = draw();
  const int lx = static_cast<int>(kSize * 0.5f - 12), rx = static_cast<int>(kSize * 0.5f + 12);
  expectNear(img.pixel(lx, kSize / 2), {1, 0, 0, 1});
  expectNear(img.pixel(rx, kSize / 2), {0, 1, 0, 1});
  EXPECT_EQ(renderer_->stats().drawCalls, 2);
  // The shared asset still changes every renderer that has no copy of its own.
  shared->setColor({0, 0, 1, 1});
  expectNear(draw().pixel(rx, kSize / 2), {0, 0, 1, 1});
  EXPECT_NE(left.sharedMaterial(), right.sharedMaterial());
}

TEST_F(PictureTest, SkinnedPartsFollowTheirBonesAndBorrowedBonesToo) {
  // Two cubes, one a bone; the second bone carries its cube to the right.
  MeshBuilder b;
  b.setBone(0);
  Shapes::box(b, glm::vec3(0.6f));
  b.setBone(1);
  Shapes::box(b, glm::vec3(0.6f));
  GameObject& root = scene_.createObject("Figure");
  GameObject& boneA = scene_.createObject("A", &root.transform());
  GameObject& boneB = scene_.createObject("B", &root.transform());
  boneB.transform().setLocalPosition({1.5f, 0, 0});
  auto& body = root.addComponent<SkinnedMeshRenderer>();
  body.setSharedMesh(b.build());
  body.setSharedMaterial(Material::unlit({1, 1, 0, 1}));
  body.setBones({&boneA, &boneB});
  const int right =
      static_cast<int>(kSize * 0.5f + 1.5f / (2 * 5 * std::tan(glm::radians(20.0f))) * kSize);
  Image img = draw();
  expectNear(img.pixel(kSize / 2, kSize / 2), {1, 1, 0, 1});
  expectNear(img.pixel(right, kSize / 2), {1, 1, 0, 1});
  // A jacket on the same skeleton follows the bone when it moves up.
  GameObject& jacketObj = scene_.createObject("Jacket");
  auto& jacket = jacketObj.addComponent<SkinnedMeshRenderer>();
  MeshBuilder jb;
  jb.setBone(1);
  Shapes::box(jb, glm::vec3(0.7f));
  jacket.setSharedMesh(jb.build());
  jacket.setSharedMaterial(Material::unlit({1, 0, 1, 1}));
  jacket.borrowBones(body);
  boneB.transform().setLocalPosition({0, 1.5f, 0});
  img = draw();
  expectNear(img.pixel(kSize / 2, kSize / 2 - (right - kSize / 2)), {1, 0, 1, 1});
  expectNear(img.pixel(right, kSize / 2), kBackground);
}

TEST_F(PictureTest, InstancesOfOneMeshAndMaterialDrawInOneCall) {
  auto mesh = Shapes::boxMesh(glm::vec3(0.2f));
  auto mat = Material::unlit({1, 1, 1, 1});
  for (int i = 0; i < 20; ++i) {
    GameObject& o = scene_.createObject("Box");
    o.transform().setPosition({(i % 5) * 0.3f - 0.6f, (i / 5) * 0.3f - 0.45f, 0});
    o.addComponent<MeshRenderer>(mesh, mat);
  }
  Image img = draw();
  EXPECT_EQ(renderer_->stats().drawCalls, 1);
  EXPECT_EQ(renderer_->stats().triangles, 20 * 12);
  // Every instance lands at its own place, not all on the first.
  int white = 0;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) white += img.pixel(x, y)[0] > 200 && img.pixel(x, y)[2] > 200;
  EXPECT_GT(white, 20 * 9);
  renderer_->setInstancing(false);
  draw();
  EXPECT_EQ(renderer_->stats().drawCalls, 20);
}

TEST_F(PictureTest, ScissorClipsADrawToItsRectangle) {
  MeshRenderer& r = box({0, 0, 0}, Material::unlit({1, 0, 0, 1}), 3.0f);
  r.setClipRect(ClipRect{0, 0, kSize / 2, kSize});  // the left half only
  Image img = draw();
  expectNear(img.pixel(kSize / 4, kSize / 2), {1, 0, 0, 1});
  expectNear(img.pixel(kSize * 3 / 4, kSize / 2), kBackground);
}

TEST_F(PictureTest, TexturesSampleTopRowAtVZeroAndUpdateInPlace) {
  auto tex = std::make_shared<Texture>(2, 2);
  tex->setFilter(Texture::Filter::Nearest);
  tex->setPixels({255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255});
  auto mat = Material::unlit(Color::white());
  mat->setMainTexture(tex);
  MeshRenderer& r = box({0, 0, 0}, mat, 3.0f);
  (void)r;
  Image img = draw();
  // The box's front face has v = 0 at its bottom: the texture's top row (red) shows there.
  expectNear(img.pixel(kSize / 2, kSize / 2 + 8), {1, 0, 0, 1});
  expectNear(img.pixel(kSize / 2, kSize / 2 - 8), {0, 0, 1, 1});
  const uint8_t green[8] = {0, 255, 0, 255, 0, 255, 0, 255};
  tex->updateRegion(0, 0, 2, 1, green);
  expectNear(draw().pixel(kSize / 2, kSize / 2 + 8), {0, 1, 0, 1});
}

}  // namespace
}  // namespace plat
