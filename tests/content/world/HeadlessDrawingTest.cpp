#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/levels/Levels.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasRenderable.h"

namespace content {
namespace {

// The Main level with no display: its canvases are never turned into meshes and nothing is
// drawn, while the cameras keep the screen's size for the rules that look through them.
TEST(HeadlessDrawing, TheMainLevelDrawsNothingWithoutADisplay) {
  plat::EngineOptions o;
  o.display = plat::EngineOptions::Display::None;
  o.sound = false;
  o.dataDir = "-";
  o.seed = 5;
  o.width = 540;
  o.height = 1200;
  std::string error;
  auto engine = plat::Engine::create(o, error);
  ASSERT_NE(engine, nullptr) << error;
  plat::Scene& s = engine->scene();
  registerLevels(s);
  s.loadLevel("Main");
  s.applyPendingLevel();
  engine->loop().runSteps(100);
  EXPECT_TRUE(engine->renderer().headless());
  int canvases = 0, cameras = 0;
  for (const auto& obj : s.objects()) {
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
  EXPECT_EQ(engine->renderer().stats().drawCalls, 0);
  engine->shutdown();
}

}  // namespace
}  // namespace content
