#include "game/production/Cookie.h"

#include "game/core/Utility.h"
#include "game/production/Pan.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace bakery {

void Cookie::onCreate() {
  Collectible::onCreate();
  if (plat::MeshRenderer* r = renderer.get()) normalMaterial_ = r->sharedMaterial();
  currentMaterial_ = normalMaterial_;
}

void Cookie::setPosition(plat::Transform* container, const glm::vec3& pos, Pan* pan, int val,
                         float percent) {
  transform().setParent(container, false);
  transform().setLocalPosition(pos);
  transform().setLocalRotation(glm::quat(1, 0, 0, 0));
  value = val;
  pan_.reset(pan);
  if (plat::Rigidbody* b = body.get()) b->setKinematic(true);
  if (plat::Collider* c = collider.get()) c->setEnabled(false);
  setNormalSize(percent);
}

void Cookie::makeItGold(bool sw, int mul, bool isBaked) {
  isGold_ = sw;
  goldMultiplier_ = mul;
  plat::ParticleSystem* p = goldParticles.get();
  if (sw && goldMaterial) {
    currentMaterial_ = goldMaterial;
    if (p) p->play();
  } else {
    currentMaterial_ = normalMaterial_;
    if (p) p->stop(true);
  }
  if (plat::MeshRenderer* r = renderer.get()) {
    auto& look = isBaked || !bakeMaterial ? currentMaterial_ : bakeMaterial;
    if (look) r->setSharedMaterial(look);
  }
}

void Cookie::baked() {
  if (plat::MeshRenderer* r = renderer.get())
    if (currentMaterial_) r->setSharedMaterial(currentMaterial_);
  if (plat::Tweens* tw = tweens()) Utility::flash(gameObject(), *tw, 0.0f, 0.2f);
}

void Cookie::enableCollider() {
  if (plat::Rigidbody* b = body.get()) b->setKinematic(false);
  if (plat::Collider* c = collider.get()) c->setEnabled(true);
}

void Cookie::pickUp(ICarrier& unit) {
  // Its place on the pan, before the flight takes it away.
  const glm::vec3 local = transform().localPosition();
  Collectible::pickUp(unit);
  Pan* p = pan_.get();
  if (!p) return;
  // Taken for good: the pan counts this good once.
  pan_.reset();
  if (const auto* slot = std::get_if<PanSlot>(&param)) p->imprint(local, slot->index);
}

void Cookie::onDisable() {
  // A good built for a window is nobody's pool item.
  if (isPool()) Collectible::onDisable();
}

}  // namespace bakery
