#include "game/production/CollectibleDrop.h"

#include <algorithm>

#include "game/production/Dropable.h"
#include "game/tick/Movers.h"
#include "platform/base/Rotations.h"
#include "platform/base/Vectors.h"
#include "platform/scene/GameObject.h"

namespace bakery {

CollectibleDrop::CollectibleDrop(Movers& movers, Dropable& item, plat::Transform* parent,
                                 const glm::vec3& destination, float duration,
                                 DeliverDropable deliver, Finished finished, float ovrscale)
    : movers_(movers), item_(item), deliver_(std::move(deliver)), finished_(std::move(finished)) {
  plat::Transform& t = item.transform();
  t.setParent(parent, true);
  p1_ = t.position();
  p2_ = destination;
  top_ = {(p1_.x + p2_.x) * 0.5f, std::max(p1_.y, p2_.y) + kArcTop, (p1_.z + p2_.z) * 0.5f};
  orot_ = t.localRotation();
  time_ = duration;
  yAngle_ = item.spawnYAngle;
  startScale_ = t.localScale();
  endScale_ = glm::vec3(ovrscale > 0.0f ? ovrscale : item.dropScale);
  movers_.registerMover(*this);
}

CollectibleDrop::~CollectibleDrop() {
  if (!done_) movers_.unregisterMover(*this);
}

void CollectibleDrop::move(float deltaTime) {
  Dropable* item = item_.get();
  tm_ += deltaTime;
  if (!item || tm_ >= time_) {
    finish();
    return;
  }
  const float u = tm_ / time_;
  plat::Transform& t = item->transform();
  t.setPosition(plat::math::bezier(p1_, top_, p2_, u));
  const glm::quat flips = plat::math::quatFromEuler(
      {plat::math::lerp(0.0f, 1080.0f, u), plat::math::lerp(0.0f, yAngle_, u), 0.0f});
  t.setLocalRotation(plat::math::lerp(plat::math::lerp(orot_, glm::quat(1, 0, 0, 0), u), flips, u));
  t.setLocalScale(plat::math::lerp(startScale_, endScale_, u));
}

void CollectibleDrop::worldMoved(float distance) {
  if (Dropable* item = item_.get()) {
    glm::vec3 p = item->transform().position();
    p.x += distance;
    item->transform().setPosition(p);
  }
  p1_.x += distance;
  p2_.x += distance;
  top_.x += distance;
}

void CollectibleDrop::finish() {
  if (done_) return;
  done_ = true;
  movers_.unregisterMover(*this);
  Dropable* item = item_.get();
  if (item) {
    plat::Transform& t = item->transform();
    t.setPosition(p2_);
    t.setLocalEulerAngles({0.0f, yAngle_, 0.0f});
    t.setLocalScale(endScale_);
  }
  // Copies: the owner drops this flight from inside the last call.
  DeliverDropable deliver = deliver_;
  Finished done = finished_;
  if (item && deliver) deliver(*item, true);
  if (done) done(*this);
}

}  // namespace bakery
