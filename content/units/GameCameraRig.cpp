#include "content/units/GameCameraRig.h"

#include "content/units/UnitKit.h"
#include "game/signals/GameEventListener.h"
#include "game/signals/ReadySignalListener.h"
#include "game/units/CameraMover.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace content {

plat::CameraRig GameCameraRig::build(plat::Scene& scene, UnitKit& kit,
                                     const bakery::VariableTransformSO& target,
                                     bakery::GameEventFloatSO* worldMoved) {
  plat::CameraRig rig = plat::CameraRig::create(scene, "CameraRig", kFieldOfView);
  plat::GameObject& root = *rig.root;
  rig.world->setClipPlanes(0.5f, 120.0f);
  // No cameraForward: the ground frame is the world's, so the camera always looks along +z.
  auto& mover = root.addComponent<bakery::CameraMover>();
  mover.worldCam.reset(rig.world);
  mover.uiCam.reset(rig.ui);
  mover.rig.reset(&root);
  mover.target = &target;
  mover.distance = &kit.cameraDistance;
  mover.uiCamera = &kit.uiCamera;
  mover.uiCameraReady.reset(&kit.uiCameraReady);
  mover.cameraRig = &kit.cameraRig;
  mover.cameraMoved = &kit.cameraMoved;
  mover.frustum = &kit.frustum;
  mover.cameraAngleY = &kit.cameraAngleY;
  mover.keepForwardAlignment = true;
  // The baker a little below the middle: the top of his floor (the oven's name, the progress
  // sign) then shows under the HUD's counters and bar rather than behind them.
  mover.aimOffset = {0.0f, 0.0f, kAimAhead};
  root.addComponent<bakery::ReadySignalListener>(
      kit.lockAltitude,
      bakery::GameAction<>::bind(root, &bakery::CameraMover::lockAltitude, "CameraMover",
                                 "lockAltitude"),
      bakery::GameAction<>::bind(root, &bakery::CameraMover::unlockAltitude, "CameraMover",
                                 "unlockAltitude"));
  if (worldMoved)
    root.addComponent<bakery::GameEventFloatListener>(
        *worldMoved, bakery::GameAction<float>::bind(root, &bakery::CameraMover::worldMoved,
                                                     "CameraMover", "worldMoved"));
  return rig;
}

}  // namespace content
