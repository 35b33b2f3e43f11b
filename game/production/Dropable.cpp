#include "game/production/Dropable.h"

#include "game/core/Constants.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace bakery {

void Dropable::onCreate() {
  tweens_ = &need<plat::Tweens>();
  if (!body) body.reset(gameObject().getComponent<plat::Rigidbody>());
  if (!collider) collider.reset(gameObject().getComponentInChildren<plat::Collider>(true));
  if (!renderer) renderer.reset(gameObject().getComponentInChildren<plat::MeshRenderer>(true));
  if (plat::Rigidbody* b = body.get())
    continuos_ = b->collisionDetection() == plat::CollisionDetection::kContinuous;
  // Ready to flash white on arrival.
  if (plat::MeshRenderer* r = renderer.get())
    for (const auto& m : r->sharedMaterials())
      if (m) m->enableKeyword("_EMISSION");
}

void Dropable::setPosition(plat::Transform* parent, const glm::vec3& pos, bool align) {
  transform().setParent(parent, false);
  transform().setLocalPosition(pos);
  if (align) transform().setLocalRotation(glm::quat(1, 0, 0, 0));
}

void Dropable::spawnRotation() {
  transform().setLocalEulerAngles({0.0f, spawnYAngle, 0.0f});
}

void Dropable::setPosition(const glm::vec3& pos) {
  transform().setLocalPosition(pos);
}

void Dropable::setWorldPosition(plat::Transform* parent, const glm::vec3& pos, bool align) {
  transform().setParent(parent, true);
  transform().setPosition(pos);
  if (align) transform().setLocalRotation(glm::quat(1, 0, 0, 0));
}

void Dropable::setWorldPosition(const glm::vec3& pos) {
  transform().setPosition(pos);
}

void Dropable::setNormalSize(float percent) {
  transform().setLocalScale(normalScale * percent);
}
void Dropable::scaleGrab() {
  transform().setLocalScale(collectScale);
}
void Dropable::scaleDrop() {
  transform().setLocalScale(dropScale);
}
void Dropable::scaleDropOverride(float factor) {
  transform().setLocalScale(dropScale * factor);
}
void Dropable::scaleUICollect() {
  transform().setLocalScale(uiCollectScale);
}
void Dropable::scaleZero() {
  transform().setLocalScale(0.0f);
}
void Dropable::scaleOne() {
  transform().setLocalScale(1.0f);
}

void Dropable::vanish() {
  plat::Tweens* tw = tweens();
  if (!tw) {
    discard();
    return;
  }
  plat::Weak<Dropable> self(this);
  tw->scale(gameObject(), 0.0f, 0.2f).ease(plat::Ease::InQuad).onComplete([self] {
    if (Dropable* d = self.get()) d->discard();
  });
}

void Dropable::popIn() {
  disablePhysics();
  scaleZero();
  plat::Tweens* tw = tweens();
  if (!tw) {
    scaleOne();
    enablePhysics();
    return;
  }
  plat::Weak<Dropable> self(this);
  tw->scale(gameObject(), 1.0f, 0.2f).ease(plat::Ease::OutQuad).onComplete([self] {
    if (Dropable* d = self.get()) d->enablePhysics();
  });
}

void Dropable::disablePhysics() {
  if (plat::Rigidbody* b = body.get()) {
    if (continuos_) b->setCollisionDetection(plat::CollisionDetection::kDiscrete);
    b->setVelocity(glm::vec3(0.0f));
    b->setAngularVelocity(glm::vec3(0.0f));
    b->setKinematic(true);
    b->setDetectCollisions(false);
  }
  if (plat::Collider* c = collider.get()) c->setEnabled(false);
}

void Dropable::enablePhysics() {
  if (plat::Collider* c = collider.get()) c->setEnabled(true);
  if (plat::Rigidbody* b = body.get()) {
    b->setKinematic(false);
    b->setDetectCollisions(true);
    if (continuos_) b->setCollisionDetection(plat::CollisionDetection::kContinuous);
  }
}

void Dropable::enablePhysicsDelayed() {
  if (!gameObject().activeInHierarchy()) return;
  if (plat::Rigidbody* b = body.get()) b->setDetectCollisions(true);
  if (plat::Collider* c = collider.get()) {
    c->setEnabled(true);
    c->setTrigger(true);
  }
  startRoutine(restoreRigidbody());
}

plat::Routine Dropable::restoreRigidbody() {
  co_await plat::NextFrame{};
  plat::Collider* c = collider.get();
  if (!c || !c->enabled()) co_return;
  c->setTrigger(false);
  if (plat::Rigidbody* b = body.get()) {
    b->setKinematic(false);
    if (continuos_) b->setCollisionDetection(plat::CollisionDetection::kContinuous);
  }
}

void Dropable::accelerateDown() {
  if (plat::Rigidbody* b = body.get()) b->setVelocity({0.0f, -1.0f, 0.0f});
}

void Dropable::onDisable() {
  PoolItem::onDisable();
  gameObject().setLayerRecursive(Constants::layerCollectable);
  transform().setLocalScale(normalScale);
  transform().setLocalRotation(glm::quat(1, 0, 0, 0));
  if (plat::Rigidbody* b = body.get()) {
    b->setVelocity(glm::vec3(0.0f));
    b->setAngularVelocity(glm::vec3(0.0f));
  }
}

}  // namespace bakery
