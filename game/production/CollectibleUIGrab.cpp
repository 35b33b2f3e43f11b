#include "game/production/CollectibleUIGrab.h"

#include <algorithm>
#include <utility>

#include "game/production/Dropable.h"
#include "game/tick/Movers.h"
#include "platform/base/Ease.h"
#include "platform/base/Rotations.h"
#include "platform/base/Vectors.h"
#include "platform/scene/GameObject.h"

namespace bakery {

CollectibleUIGrab::CollectibleUIGrab(Movers& movers, Dropable& item, plat::GameObject& target,
                                     float moveTime, Finished finished)
    : movers_(movers),
      item_(item),
      target_(target),
      moveTime_(moveTime),
      finished_(std::move(finished)) {
  plat::Transform& t = item.transform();
  startScale_ = t.localScale();
  endScale_ = glm::vec3(item.uiCollectScale);
  layer_ = item.gameObject().layer();
  pos_ = t.position();
  rot_ = t.rotation();
  item.disablePhysics();
  item.gameObject().setLayerRecursive(kHudLayer);
  movers_.registerMover(*this);
}

CollectibleUIGrab::~CollectibleUIGrab() {
  if (!done_) movers_.unregisterMover(*this);
}

void CollectibleUIGrab::move(float deltaTime) {
  Dropable* item = item_.get();
  plat::GameObject* target = target_.get();
  if (!item || !target || moveTime_ <= 0.0f) {
    finish();
    return;
  }
  time_ = std::min(time_ + deltaTime, moveTime_);
  const float b = plat::ease(plat::Ease::InOutQuad, time_ / moveTime_);
  plat::Transform& t = item->transform();
  const plat::Transform& to = target->transform();
  t.setPosition(plat::math::lerp(pos_, to.position(), b));
  t.setRotation(plat::math::lerp(rot_, to.rotation(), b));
  t.setLocalScale(plat::math::lerp(startScale_, endScale_, b));
  if (time_ >= moveTime_) finish();
}

void CollectibleUIGrab::finish() {
  if (done_) return;
  done_ = true;
  movers_.unregisterMover(*this);
  if (Dropable* item = item_.get()) {
    item->gameObject().setLayerRecursive(layer_);
    // Taken out first: it pays once, and a flight of an already paid reward pays nothing.
    auto credit = std::exchange(item->typeProcessComplete, nullptr);
    if (credit) credit(*item);
    item->discard();
  }
  // A copy: the collector usually drops this flight from inside the call.
  Finished done = finished_;
  if (done) done(*this);
}

}  // namespace bakery
