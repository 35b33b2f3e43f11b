/*
 * Checks that a world-space canvas holds the camera while a ready signal is active, even if the
 * signal was activated before the component was added, and holds none while it is inactive.
 */
#include <gtest/gtest.h>

#include "game/signals/ReadySignalSO.h"
#include "game/signals/WorldCanvasReadySO.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace bakery {
namespace {

TEST(WorldCanvasReady, FollowsTheCameraSignalAndJoinsLate) {
  plat::Scene scene;
  ReadySignalSO cameraReady;
  VariableCameraSO uiCamera;
  plat::GameObject& camera = scene.createObject("ui camera");
  uiCamera.value = plat::Weak<plat::GameObject>(camera);
  cameraReady.activate();  // the camera was ready before the sign existed

  plat::GameObject& sign = scene.createObject("price tag");
  sign.addComponent<plat::RectTransform>();
  auto& canvas = sign.addComponent<plat::Canvas>();
  canvas.setMode(plat::CanvasMode::kWorld);
  sign.addComponent<WorldCanvasReadySO>(cameraReady, canvas, uiCamera);
  EXPECT_EQ(canvas.camera(), &camera);

  // The component must keep listening after its late start, so one canvas loses the camera and
  // regains it.
  cameraReady.deactivate();
  EXPECT_EQ(canvas.camera(), nullptr);
  cameraReady.activate();
  EXPECT_EQ(canvas.camera(), &camera);
}

}  // namespace
}  // namespace bakery
