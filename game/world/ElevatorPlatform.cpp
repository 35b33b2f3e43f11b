#include "game/world/ElevatorPlatform.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace bakery {

void ElevatorPlatform::onCreate() {
  tweens_ = &need<plat::Tweens>();
  transform().setLocalScale(0.0f);
}

void ElevatorPlatform::assign(plat::Transform& rider) {
  transform().setParent(&rider, false);
  transform().setLocalPosition(glm::vec3(0.0f));
  transform().setLocalScale(0.0f);
  tweens_->cancelAll(gameObject());
  tweens_->scale(gameObject(), 1.0f, kScaleTime).ease(plat::Ease::OutQuad);
}

void ElevatorPlatform::release() {
  transform().setParent(root(), true);
  tweens_->cancelAll(gameObject());
  tweens_->scale(gameObject(), 0.0f, kScaleTime).ease(plat::Ease::InQuad).onComplete([this] {
    gameObject().setActive(false);
  });
}

void ElevatorPlatform::onDisable() {
  transform().setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  transform().setLocalScale(0.0f);
  PoolItem::onDisable();
}

}  // namespace bakery
