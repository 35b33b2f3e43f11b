#include "game/production/Collectible.h"

#include <algorithm>

#include "game/production/CollectibleTypeSO.h"
#include "game/production/ICarrier.h"
#include "game/ui/PopupMessagePool.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace bakery {

bool Collectible::canPickUp(ICarrier& unit) {
  const bool yes = type ? type->canPickup(*this, unit) : true;
  if (!yes && gem && unit.isPlayer()) unit.gemCollected();
  return yes;
}

void Collectible::pickUp(ICarrier& unit) {
  disablePhysics();
  pickedUpByPlayer_ = unit.isPlayer();
}

void Collectible::setColorAndValue(const plat::Color& color, int val) {
  value = val;
  if (plat::MeshRenderer* r = renderer.get())
    if (auto m = r->material()) m->setColor("_Color", color);
}

void Collectible::accept() {
  if (plat::Tweens* tw = tweens()) tw->cancelAll(gameObject());
  if (type) type->accepted(*this);
}

void Collectible::reject() {
  PopupMessagePool* pool = messagePoolA ? messagePoolA->value.get() : nullptr;
  if (!pool) return;
  pool->display(transform().position(), fullMessage, messageScale, 0.2f, 0.0f, messageLifeTime,
                plat::Color::white(), messageFadeTime);
  wobble();
}

void Collectible::wobble() {
  plat::Tweens* tw = tweens();
  if (tw) tw->cancelAll(gameObject());
  glm::vec3 e = transform().localEulerAngles();
  transform().setLocalEulerAngles({e.x, e.y, -35.0f});
  if (tw) tw->rotateZ(gameObject(), 0.0f, 1.0f).ease(plat::Ease::OutElastic);
}

void Collectible::jelly(float intensity, float damping, const glm::vec3& center) {
  if (!wobble_) return;
  const glm::vec3 c = transform().position();
  if (!initialized_) {
    initialized_ = true;
    prevPosition_ = currPosition_ = c;
    return;
  }
  glm::vec3 next = c + (c - prevPosition_) * intensity;
  const float d = std::clamp(damping, 0.0f, 1.0f);
  next.x += (center.x - next.x) * d;
  next.z += (center.z - next.z) * d;
  prevPosition_ = c;
  currPosition_ = next;
  transform().setPosition(next);
  glm::vec3 local = transform().localPosition();
  local.y = Y;
  transform().setLocalPosition(local);
}

void Collectible::discardIfNotPlayerOwned() {
  if (!pickedUpByPlayer_) discard();
}

void Collectible::freeze() {
  if (plat::Rigidbody* b = body.get()) b->setConstraints(plat::Freeze::kPositionXZ);
}
void Collectible::freezeHard() {
  if (plat::Rigidbody* b = body.get()) b->setConstraints(plat::Freeze::kPositionXZAndRotation);
}
void Collectible::freezeAll() {
  if (plat::Rigidbody* b = body.get()) b->setConstraints(plat::Freeze::kAll);
}

void Collectible::setMaterial(std::shared_ptr<plat::Material> mat) {
  if (!mat) return;
  if (plat::MeshRenderer* r = renderer.get()) r->setSharedMaterial(std::move(mat));
}

void Collectible::onDisable() {
  enablePhysics();
  if (plat::Rigidbody* b = body.get()) b->setConstraints(plat::Freeze::kNone);
  if (plat::Collider* c = collider.get()) c->setTrigger(false);
  pickedUpByPlayer_ = false;
  rewardClaimed = false;
  initialized_ = false;
  wobble_ = false;
  prevPosition_ = currPosition_ = glm::vec3(0.0f);
  if (plat::Tweens* tw = tweens()) tw->cancelAll(gameObject());
  Dropable::onDisable();
}

}  // namespace bakery
