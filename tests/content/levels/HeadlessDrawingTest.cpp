#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasRenderable.h"
#include "tests/support/level/GameLevel.h"

namespace content {
namespace {

// The Main level with no display: its canvases are never turned into meshes and nothing is
// drawn, while the cameras keep the screen's size for the rules that look through them.
TEST(HeadlessDrawing, TheMainLevelDrawsNothingWithoutADisplay) {
  testsupport::GameLevel game({.display = plat::EngineOptions::Display::None, .seed = 5});
  ASSERT_TRUE(game.started()) << game.error();
  game.steps(100);
  plat::Engine& engine = game.engine();
  EXPECT_TRUE(engine.renderer().headless());
  int canvases = 0, cameras = 0;
  for (const auto& obj : game.scene().objects()) {
    if (auto* c = obj->getComponent<plat::CanvasRenderable>()) {
      ++canvases;
      EXPECT_EQ(c->meshBuilds(), 0u) << obj->name();
    }
    if (auto* cam = obj->getComponent<plat::Camera>(); cam && cam->isActiveAndEnabled()) {
      ++cameras;
      EXPECT_EQ(cam->pixelWidth(), 540);
      EXPECT_EQ(cam->pixelHeight(), 1200);
    }
  }
  EXPECT_GT(canvases, 5);
  EXPECT_GT(cameras, 0);
  EXPECT_EQ(engine.renderer().stats().drawCalls, 0);
}

}  // namespace
}  // namespace content
