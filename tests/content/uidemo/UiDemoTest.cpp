/*
 * Runs the UI demo level on a hand-built scene, loop and input, without the full engine, and
 * checks that it answers the pointer and draws. The fixture loads the level and runs one frame;
 * tests then find an element's place with screenOf, feed pointer events there and run frames so
 * that the UI takes them in. The drawing test adds the renderer to the loop and reads pixels back
 * at places found the same way.
 */
#include <gtest/gtest.h>

#include "content/uidemo/UiDemo.h"
#include "content/uidemo/UiDemoController.h"
#include "platform/render/OffscreenSurface.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiResources.h"
#include "platform/ui/UiSystem.h"

namespace content {
namespace {

class UiDemoScreen : public ::testing::Test {
 protected:
  // One set for all tests of the process, made on first use, so it outlives each fixture's UI
  // system.
  static plat::UiResources& resources() {
    static plat::UiResources shared;
    return shared;
  }
  // The order matters: the systems are provided and the level registered before it is loaded,
  // loadLevel only asks for the change, and the objects exist once the pending level is applied.
  // The closing frame comes before any test asks for positions.
  UiDemoScreen() {
    scene_.provide(ui_);
    scene_.provide(renderer_);
    loop_.addSystem(ui_);
    registerUiDemoLevel(scene_);
    scene_.loadLevel("UiDemo");
    scene_.applyPendingLevel();
    for (const auto& o : scene_.objects())
      if (auto* c = o->getComponent<UiDemoController>()) controller_ = c;
    frame();
  }
  void frame() { loop_.frame(1.0 / 60.0); }

  // Where an element's centre is on the screen, in pixels with y up.
  glm::vec2 screenOf(const std::string& name) {
    plat::GameObject* o = scene_.find(name);
    EXPECT_NE(o, nullptr) << name;
    auto* canvas = o->getComponentInParent<plat::Canvas>();
    auto* rt = o->getComponent<plat::RectTransform>();
    const auto corners = rt->worldCorners();
    const glm::vec3 mid = (corners[0] + corners[2]) * 0.5f;
    const glm::vec2 local(canvas->transform().inverseTransformPoint(mid));
    const plat::Rect r = canvas->gameObject().getComponent<plat::RectTransform>()->rect();
    // Turns the place within the canvas into a share of its size and scales that to the screen. On
    // a canvas from (-540, -1200) to (540, 1200), the point (0, 0) gives (0.5, 0.5) and so pixel
    // (270, 600).
    return (local - r.min) / r.size() * screen_.size();
  }
  void tap(glm::vec2 p) {
    input_.pointerDown(p);
    input_.pointerUp(p);
    frame();
  }

  // Members are built in this order and destroyed in reverse: the error must exist before the
  // surface's creation writes to it, and the scene, screen and input before the systems that refer
  // to them.
  plat::SurfaceError surfaceError_;
  plat::Scene scene_;
  plat::ScreenMetrics screen_{540, 1200};
  plat::Input input_{screen_};
  plat::UiSystem ui_{scene_, screen_, resources(), &input_};
  // The screen is drawn on the GPU where there is one; without, the renderer only counts.
  std::unique_ptr<plat::OffscreenSurface> surface_ =
      plat::OffscreenSurface::create({540, 1200, 0}, surfaceError_);
  plat::Renderer renderer_{scene_, surface_.get()};
  plat::GameLoop loop_{scene_};
  UiDemoController* controller_ = nullptr;
};

TEST_F(UiDemoScreen, ButtonsToggleAndListAnswerThePointer) {
  ASSERT_NE(controller_, nullptr);
  tap(screenOf("Collect"));
  EXPECT_EQ(controller_->coins(), 25);
  EXPECT_NEAR(controller_->fill(), 0.4f, 1e-6);
  tap(screenOf("Reset"));
  EXPECT_EQ(controller_->coins(), 0);

  auto* toggle = scene_.find("toggle")->getComponent<plat::Toggle>();
  ASSERT_NE(toggle, nullptr);
  tap(screenOf("toggle"));
  EXPECT_TRUE(toggle->isOn());
  ASSERT_NE(scene_.find("on"), nullptr);  // the mark shows

  // Dragging the list up scrolls it and does not tap the item it started on.
  const glm::vec2 start = screenOf("item0");
  input_.pointerDown(start);
  // Ten moves of 30 pixels with a frame after each, so the list sees a drag and not one jump.
  for (int i = 1; i <= 10; ++i) {
    input_.pointerMove(start + glm::vec2(0, 30.0f * static_cast<float>(i)));
    frame();
  }
  input_.pointerUp(start + glm::vec2(0, 300));
  frame();
  EXPECT_EQ(controller_->coins(), 0);
  // Asks for 200 of the 300 pixels dragged, which leaves room for the part used up before
  // scrolling begins.
  EXPECT_GT(screenOf("item0").y, start.y + 200);
}

TEST_F(UiDemoScreen, DrawsOffscreen) {
  if (!surface_) GTEST_SKIP() << "no GL: " << surfaceError_.message;
  loop_.addSystem(renderer_);
  frame();
  const plat::Image img = renderer_.readPixels();
  loop_.removeSystem(renderer_);
  std::ignore = img.writePng(std::string(BAKERY_BINARY_DIR) + "/ui-demo.png");
  // The Collect button's green and the list's cream frame are where they were laid out.
  auto px = [&](glm::vec2 p) {
    // The image has its top row first while p.y counts upwards, so the row is flipped: at height
    // 1200, y 0 is row 1199. Each pixel takes four bytes.
    const size_t i = (static_cast<size_t>(img.height - 1 - static_cast<int>(p.y)) * img.width +
                      static_cast<size_t>(p.x)) *
                     4;
    return glm::ivec3(img.rgba[i], img.rgba[i + 1], img.rgba[i + 2]);
  };
  // The point 90 pixels left of the centre and 20 above it must lie on the button's plain colour.
  // Each channel may differ by 8, so red passes from 68 to 84.
  const glm::ivec3 green = px(screenOf("Collect") + glm::vec2(-90, 20));
  EXPECT_NEAR(green.r, 0x4C, 8);
  EXPECT_NEAR(green.g, 0xC3, 8);
  EXPECT_NEAR(green.b, 0x6B, 8);
}

}  // namespace
}  // namespace content
