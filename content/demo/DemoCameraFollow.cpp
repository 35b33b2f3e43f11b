#include "content/demo/DemoCameraFollow.h"

#include <algorithm>

#include "platform/base/Rotations.h"
#include "platform/scene/Transform.h"

namespace content {

void DemoCameraFollow::snap() {
  transform().setRotation(plat::math::quatFromEuler({pitch_, 0, 0}));
  if (plat::GameObject* t = target_.get())
    transform().setPosition(t->transform().position() + offset_);
}

void DemoCameraFollow::onLateUpdate(float dt) {
  plat::GameObject* t = target_.get();
  if (!t) return;
  const glm::vec3 want = t->transform().position() + offset_;
  transform().setPosition(glm::mix(transform().position(), want, std::min(1.0f, dt * 4.0f)));
}

}  // namespace content
