#include "game/production/CollectibleGrab.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/production/Collectible.h"
#include "game/tick/Movers.h"
#include "platform/base/Rotations.h"
#include "platform/base/Vectors.h"
#include "platform/scene/GameObject.h"

namespace bakery {

namespace {
float legTime(float length, float speed) {
  // A stack that never moves things flies them at once.
  return speed > 0.0f ? length / speed : 0.0f;
}
}  // namespace

CollectibleGrab::CollectibleGrab(Movers& movers, Collectible& item, plat::Transform& parent,
                                 const glm::vec3& entryPoint, const glm::vec3& midPoint,
                                 const glm::vec3& endPoint, float speed, Finished finished)
    : movers_(movers),
      item_(item),
      parent_(parent.gameObject()),
      entryPoint_(entryPoint),
      midPoint_(midPoint),
      endPoint_(endPoint),
      endScale_(item.collectScale),
      finished_(std::move(finished)) {
  const glm::vec3 entry = parent.transformPoint(entryPoint);
  t1_ = legTime(glm::length(entry - item.transform().position()), speed);
  t2_ = legTime(glm::length(midPoint - entryPoint), speed);
  t3_ = legTime(glm::length(endPoint - midPoint), speed);
  l2_ = t1_ + t2_ + t3_;
  movers_.registerMover(*this);
}

CollectibleGrab::~CollectibleGrab() {
  if (!done_) movers_.unregisterMover(*this);
}

void CollectibleGrab::move(float deltaTime) {
  Collectible* item = item_.get();
  plat::GameObject* parentObj = parent_.get();
  if (!item || !parentObj) {
    finish();
    return;
  }
  plat::Transform& parent = parentObj->transform();
  plat::Transform& t = item->transform();
  time_ += deltaTime;
  if (time_ < t1_) {
    // The carrier walks on: aim at where its entrance is now.
    const glm::vec3 target = parent.transformPoint(entryPoint_);
    const glm::vec3 p = t.position();
    t.setPosition(p + (target - p) * plat::math::clamp01(time_ / t1_));
    t.setRotation(plat::math::lerp(t.rotation(), parent.rotation(), plat::math::clamp01(t1_)));
    return;
  }
  if (setParent_) {
    setParent_ = false;
    t.setParent(&parent, true);
    startScale_ = t.localScale();
  }
  if (time_ > l2_) {
    finish();
    return;
  }
  // Over the whole duration on purpose: the item is still short of its slot when time runs out
  // and settles into it on finishing.
  const float u = (time_ - t1_) / l2_;
  t.setLocalPosition(plat::math::bezier(entryPoint_, midPoint_, endPoint_, u));
  t.setLocalRotation(glm::angleAxis(glm::radians(plat::math::lerp(0.0f, -720.0f, u)),
                                    glm::vec3(1.0f, 0.0f, 0.0f)));
  t.setLocalScale(plat::math::lerp(startScale_, endScale_, u));
}

void CollectibleGrab::finish() {
  if (done_) return;
  done_ = true;
  movers_.unregisterMover(*this);
  if (Collectible* item = item_.get()) {
    plat::Transform& t = item->transform();
    // Cut short before it reached the entrance: it still belongs in the stack, not where it was.
    if (setParent_)
      if (plat::GameObject* p = parent_.get()) t.setParent(&p->transform(), true);
    setParent_ = false;
    t.setLocalPosition(endPoint_);
    t.setLocalRotation(glm::quat(1, 0, 0, 0));
    t.setLocalScale(endScale_);
    item->setWobbling(true);
  }
  // A copy: the owner usually drops this flight from inside the call.
  Finished done = finished_;
  if (done) done(*this);
}

}  // namespace bakery
