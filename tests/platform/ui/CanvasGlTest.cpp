#include "UiFixture.h"

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OffscreenSurface.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shapes.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiImage.h"

namespace plat {
namespace {

// The HUD the way the game has it: a camera canvas fitted in front of the UI camera, drawn by
// the renderer on the GPU.
class CanvasOnGl : public UiFixture {
 protected:
  CanvasOnGl() : UiFixture(offscreen()) {}
  static std::unique_ptr<RenderSurface> offscreen() {
    return OffscreenSurface::create({540, 1200, 0}, surfaceError());
  }
  static SurfaceError& surfaceError() {
    static SurfaceError error;
    return error;
  }

  void SetUp() override {
    if (!surface_) GTEST_SKIP() << "no GL for offscreen drawing: " << surfaceError().message;
    screen_.setSize(540, 1200);
    loop_.addSystem(renderer_);
    GameObject& cam = scene_.createObject("UiCamera");
    auto& camera = cam.addComponent<Camera>();
    camera.setFieldOfView(40);
    camera.setClearFlags(Camera::Clear::SolidColor);
    camera.setBackground(Color::fromRgbHex(0xBEE3F8));
    camera.setCullingMask(Camera::layerBit(5));
    canvas_.transform().setParent(&cam.transform(), false);
    canvas_.fitToView(40, 10);
  }

  UiImage& panel(glm::vec2 pos, glm::vec2 size, uint32_t rgb, Transform* parent = nullptr) {
    RectTransform& rt = make("panel", parent);
    rt.place({.5f, .5f}, size, pos);
    auto& img = rt.gameObject().addComponent<UiImage>();
    img.setSprite(&resources().icons().roundedRect());
    img.setType(UiImage::Type::kSliced);
    img.setColor(Color::fromRgbHex(rgb));
    return img;
  }
  std::array<int, 3> pixel(const Image& img, int x, int yUp) const {
    const size_t i = (static_cast<size_t>(img.height - 1 - yUp) * img.width + x) * 4;
    return {img.rgba[i], img.rgba[i + 1], img.rgba[i + 2]};
  }
  static bool near(std::array<int, 3> p, uint32_t rgb, int tol = 8) {
    const int want[3] = {static_cast<int>(rgb >> 16) & 255, static_cast<int>(rgb >> 8) & 255,
                         static_cast<int>(rgb) & 255};
    for (int k = 0; k < 3; ++k)
      if (std::abs(p[k] - want[k]) > tol) return false;
    return true;
  }
};

TEST_F(CanvasOnGl, DrawsGraphicsTextAndClipsScrollViews) {
  panel({0, 300}, {360, 120}, 0x4CC36B);
  UiImage& bar = panel({0, 0}, {400, 50}, 0xFF9F2E);
  bar.setType(UiImage::Type::kFilled);
  bar.setFillAmount(0.5f);
  RectTransform& text = make("text");
  text.place({.5f, .5f}, {500, 100}, {0, -200});
  auto& label = text.gameObject().addComponent<Label>();
  label.setText("<sprite=0> 关卡 2");
  label.setFontSize(64);
  label.setColor(Color::fromRgbHex(0xFF4D4D));

  // A list whose items run past its bottom edge: what hangs below must not show.
  ScrollView& list = ScrollView::create(scene_, canvas_.transform(), "list");
  list.gameObject().getComponent<RectTransform>()->place({.5f, .5f}, {300, 200}, {0, -450});
  list.setContentHeight(1000);
  RectTransform& item = make("item", &list.content()->transform());
  item.place({.5f, 1}, {280, 1000});
  item.gameObject().addComponent<UiImage>().setColor(Color::fromRgbHex(0x5FBF6A));

  frame();
  const Image img = renderer_.readPixels();
  ASSERT_EQ(img.width, 540);
  std::ignore = img.writePng(std::string(BAKERY_BINARY_DIR) + "/ui-canvas-gl.png");

  EXPECT_TRUE(near(pixel(img, 270, 900), 0x4CC36B));  // the button
  EXPECT_TRUE(near(pixel(img, 170, 600), 0xFF9F2E));  // the bar's filled half
  EXPECT_TRUE(near(pixel(img, 370, 600), 0xBEE3F8));  // and its empty half
  EXPECT_TRUE(near(pixel(img, 20, 1180), 0xBEE3F8));  // nothing
  EXPECT_TRUE(near(pixel(img, 270, 150), 0x5FBF6A));  // the list item inside the viewport
  EXPECT_TRUE(near(pixel(img, 270, 40), 0xBEE3F8));   // and clipped below it
  int red = 0;
  for (int y = 360; y < 440; ++y)
    for (int x = 100; x < 440; ++x) red += near(pixel(img, x, y), 0xFF4D4D, 30);
  if (resources().font()) {
    EXPECT_GT(red, 500);
  }
}

// A sign in the world (its text set while it was hidden) among opaque things that joined the
// renderer after it: the text lands on its panel, not under it.
TEST_F(CanvasOnGl, AWorldSignDrawsItsTextOverItsPanel) {
  GameObject* cam = scene_.find("UiCamera");
  ASSERT_NE(cam, nullptr);
  cam->getComponent<Camera>()->setCullingMask(Camera::layerBit(0) | Camera::layerBit(5));
  Canvas& sign = makeCanvas(scene_, "Sign", CanvasMode::kWorld);
  sign.setCamera(cam);
  sign.transform().setLocalPosition({0, 0, 8});
  sign.transform().setLocalScale(0.005f);
  sign.gameObject().getComponent<RectTransform>()->setSize({400, 160});
  sign.gameObject().setActive(false);
  UiImage& board = panel({0, 0}, {400, 160}, 0xFF9F2E, &sign.transform());
  RectTransform& text = makeUiObject(scene_, "Text", &board.transform());
  text.stretchToParent();
  auto& label = text.gameObject().addComponent<Label>();
  label.setFontSize(110);
  label.setColor(Color::white());
  label.setAlignment(HAlign::kCenter, VAlign::kMiddle);
  label.setText("1. 曲奇");
  frame();
  sign.gameObject().setActive(true);
  GameObject& box = scene_.createObject("Box");
  box.transform().setPosition({0, -3, 12});
  box.addComponent<MeshRenderer>(Shapes::boxMesh(glm::vec3(1)), Material::unlit({0, 0, 1, 1}));
  frame();

  const Image img = renderer_.readPixels();
  ASSERT_EQ(img.width, 540);
  std::ignore = img.writePng(std::string(BAKERY_BINARY_DIR) + "/ui-world-sign-gl.png");
  int white = 0, orange = 0;
  for (int y = 540; y < 660; ++y)
    for (int x = 80; x < 460; ++x) {
      white += near(pixel(img, x, y), 0xFFFFFF, 30);
      orange += near(pixel(img, x, y), 0xFF9F2E, 30);
    }
  EXPECT_GT(orange, 5000);  // the panel
  if (resources().font()) {
    EXPECT_GT(white, 1000);  // and its text over it
  }
}

}  // namespace
}  // namespace plat
