#include "game/units/CameraTarget.h"

#include "platform/scene/GameObject.h"

namespace bakery {

void CameraTarget::onCreate() {
  if (camTarget) {
    plat::GameObject* p = pivot.get();
    camTarget->setValue(p ? &p->transform() : &transform());
  }
  if (cameraDistance) cameraDistance->value = camDistance;
}

}  // namespace bakery
