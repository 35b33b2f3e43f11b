#include "game/production/Imprint.h"

#include "platform/scene/GameObject.h"

namespace bakery {

void Imprint::setPosition(plat::Transform* container, const glm::vec3& pos, float yAngle) {
  transform().setParent(container, false);
  transform().setLocalPosition(pos);
  transform().setLocalEulerAngles({0.0f, yAngle, 0.0f});
}

void Imprint::setWorldPosition(plat::Transform* container, const glm::vec3& pos, float scale,
                               float yAngle) {
  transform().setParent(container, true);
  transform().setPosition(pos);
  transform().setLocalEulerAngles({0.0f, yAngle, 0.0f});
  transform().setLocalScale(scale);
}

}  // namespace bakery
