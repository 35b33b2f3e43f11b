#pragma once

#include "game/signals/GameEvent.h"
#include "game/signals/ReadySignalSO.h"
#include "game/signals/Variable.h"
#include "game/signals/VariableTransformSO.h"
#include "game/units/CameraFrustumSO.h"
#include "game/units/JoyStickSO.h"

namespace plat {
class Camera;
class Scene;
}  // namespace plat

namespace bakery {
class PlayerLevel;
class VariableDataStorageTypeSO;
}  // namespace bakery

namespace content {

// The shared assets of the player, the joystick and the camera, alive for the whole run.
struct UnitKit {
  bakery::JoyStickSO joyStick;
  bakery::CameraFrustumSO frustum;
  bakery::VariableFloatSO cameraAngleY;
  bakery::VariableVector3SO cameraDistance;
  bakery::VariableTransformSO cameraRig;
  bakery::VariableRefSO<plat::Camera> uiCamera;
  bakery::ReadySignalSO uiCameraReady;
  bakery::ReadySignalSO playerReady;
  bakery::ReadySignalSO lockAltitude;
  bakery::GameEventSO playerMoved;
  bakery::GameEventSO cameraMoved;
  bakery::GameEventSO firstTouch;
  bakery::VariableFloatSO workAreaHeight;
  bakery::VariableFloatSO playerCapacity;
  const bakery::VariableDataStorageTypeSO* storage = nullptr;  // the run's
  // The player's stack: empty, full (its pack indicators keep them).
  bakery::VariableBoolSO packIsEmpty{true};
  bakery::VariableBoolSO packIsFull;
  // The player level's widget, once the HUD is built: the baker's pick-ups earn its points.
  bakery::VariableRefSO<bakery::PlayerLevel> playerLevel;

  // The run's kit, which the run provides at its start.
  static UnitKit& of(plat::Scene& scene);
};

}  // namespace content
