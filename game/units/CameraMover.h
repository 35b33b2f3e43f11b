#pragma once

#include <glm/vec3.hpp>

#include "game/signals/GameEvent.h"
#include "game/signals/ReadySignalSO.h"
#include "game/signals/Variable.h"
#include "game/signals/VariableTransformSO.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace plat {
class Camera;
}

namespace bakery {

class CameraFrustumSO;

// The camera rig: trails its target at the wanted offset, easing a share of the way on every
// call, and publishes the camera's heading and view volume. While the altitude is locked (a
// jump) it keeps its height and its rotation.
class CameraMover : public plat::Component {
 public:
  float followStep = 0.1f;
  float lookStep = 0.1f;
  bool keepForwardAlignment = false;
  plat::Weak<plat::Camera> worldCam;
  plat::Weak<plat::Camera> uiCam;
  plat::Weak<plat::GameObject> cameraForward;  // its forward and right are the ground frame
  plat::Weak<plat::GameObject> rig;            // what moves; this object when empty
  const VariableTransformSO* target = nullptr;
  const VariableVector3SO* distance = nullptr;
  VariableRefSO<plat::Camera>* uiCamera = nullptr;
  plat::Weak<ReadySignalSO> uiCameraReady;  // weak: told on the way out, too
  VariableTransformSO* cameraRig = nullptr;
  GameEventSO* cameraMoved = nullptr;
  CameraFrustumSO* frustum = nullptr;
  VariableFloatSO* cameraAngleY = nullptr;

  // Where the camera looks, from the target, in the ground frame (x right, y up, z forward):
  // a point ahead of the target puts it below the middle of the picture.
  glm::vec3 aimOffset{0.0f, 0.0f, 0.001f};

  void follow();
  void lockAltitude();
  void unlockAltitude();
  // The floating origin moved: the rig goes with the world, so the picture does not jump.
  void worldMoved(float distanceX);

  const glm::vec3& offset() const { return offset_; }
  bool altitudeLocked() const { return altitudeLocked_; }
  float altitude() const { return altitude_; }

  void onStart() override;
  void onDisable() override;
  void onFixedUpdate(float dt) override;
  void onUpdate(float dt) override;
  void onLateUpdate(float dt) override;

 private:
  plat::Transform& rigTransform() const;

  plat::Weak<plat::GameObject> pivot_;
  glm::vec3 offset_{0.0f};
  glm::vec3 originalOffset_{0.0f};
  glm::vec3 originalDir_{0.0f};
  float originalDist_ = 0.0f;
  float altitude_ = 0.0f;
  bool altitudeLocked_ = false;
  bool hardFollow_ = true;  // the first follow with a pivot puts the rig in place at once
  bool started_ = false;
};

}  // namespace bakery
