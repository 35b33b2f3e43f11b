#include "game/units/CameraMover.h"

#include "game/units/CameraFrustumSO.h"
#include "platform/base/Rotations.h"
#include "platform/base/Vectors.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

namespace bakery {

plat::Transform& CameraMover::rigTransform() const {
  plat::GameObject* r = rig.get();
  return r ? r->transform() : transform();
}

void CameraMover::onStart() {
  if (target) pivot_.reset(target->value() ? &target->value()->gameObject() : nullptr);
  offset_ = originalOffset_ = distance ? distance->value : glm::vec3(0.0f);
  originalDist_ = glm::length(offset_);
  originalDir_ = plat::math::normalizeSafe(offset_);
  if (uiCamera) uiCamera->value.reset(uiCam.get());
  if (cameraRig) cameraRig->setValue(&rigTransform());
  started_ = true;
  follow();
  if (ReadySignalSO* r = uiCameraReady.get()) r->activate();
}

void CameraMover::onDisable() {
  if (!started_) return;
  if (ReadySignalSO* r = uiCameraReady.get()) r->deactivate();
}

void CameraMover::onFixedUpdate(float /*dt*/) {
  follow();
}

void CameraMover::onUpdate(float /*dt*/) {
  follow();
}

void CameraMover::onLateUpdate(float /*dt*/) {
  follow();
}

void CameraMover::lockAltitude() {
  altitude_ = rigTransform().position().y;
  altitudeLocked_ = true;
}

void CameraMover::unlockAltitude() {
  altitude_ = rigTransform().position().y;
  altitudeLocked_ = false;
}

void CameraMover::worldMoved(float distanceX) {
  plat::Transform& t = rigTransform();
  t.setPosition(t.position() + glm::vec3(distanceX, 0.0f, 0.0f));
}

void CameraMover::follow() {
  if (!started_) return;
  plat::Transform* wanted = target ? target->value() : nullptr;
  if (!wanted) return;
  if (pivot_.get() != &wanted->gameObject()) pivot_.reset(&wanted->gameObject());
  const glm::vec3 pivot = wanted->position();

  if (distance && !plat::math::approxEqual(offset_, distance->value)) {
    originalOffset_ = offset_ = plat::math::lerp(originalOffset_, distance->value, 0.1f);
    originalDist_ = glm::length(offset_);
    originalDir_ = plat::math::normalizeSafe(offset_);
  }

  glm::vec3 right(1, 0, 0), forward(0, 0, 1);
  const glm::vec3 up(0, 1, 0);
  float heading = 0.0f;
  if (const plat::GameObject* cf = cameraForward.get()) {
    right = cf->transform().right();
    forward = cf->transform().forward();
    heading = cf->transform().yaw();
  }
  if (cameraAngleY) cameraAngleY->value = heading;
  const glm::vec3 want = pivot + right * offset_.x + up * offset_.y + forward * offset_.z;
  const glm::vec3 aim = pivot + right * aimOffset.x + up * aimOffset.y + forward * aimOffset.z;

  plat::Transform& r = rigTransform();
  if (hardFollow_) {
    hardFollow_ = false;
    r.setPosition({want.x, altitudeLocked_ ? altitude_ : want.y, want.z});
    r.lookAt(aim, up);
  } else {
    const float s = plat::math::clamp01(followStep);
    const glm::vec3 at = r.position();
    glm::vec3 next(plat::math::lerp(at.x, want.x, s), 0.0f, plat::math::lerp(at.z, want.z, s));
    if (altitudeLocked_) {
      next.y = altitude_;
      r.setPosition(next);
    } else {
      next.y = plat::math::lerp(at.y, want.y, s);
      glm::vec3 look = aim - next;
      if (keepForwardAlignment) look = plat::math::projectOnPlane(look, right);
      const glm::quat to = plat::math::lookRotation(look, up);
      r.setPositionAndRotation(next, plat::math::slerp(r.rotation(), to, lookStep));
    }
  }
  if (frustum)
    if (const plat::Camera* cam = worldCam.get()) frustum->setFrustum(cam->frustum());
  if (cameraMoved) cameraMoved->rise();
}

}  // namespace bakery
