#include "game/units/TargetLocation.h"

#include "game/core/Utility.h"
#include "game/debug/Log.h"
#include "game/tick/Movers.h"
#include "platform/base/Vectors.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"

namespace bakery {

void TargetLocation::onCreate() {
  movers_ = &need<Movers>();
  setArrowScale(0.0f);
}

void TargetLocation::onEnable() {
  movers_->registerMover(*this);
  registered_ = true;
}

void TargetLocation::onDisable() {
  if (registered_) movers_->unregisterMover(*this);
  registered_ = false;
}

void TargetLocation::setArrowScale(float s) {
  if (plat::RectTransform* a = arrow.get()) a->transform().setLocalScale(s);
}

void TargetLocation::reset() {
  if (!active_) return;
  active_ = false;
  scale_ = false;
  setArrowScale(0.0f);
}

void TargetLocation::move(float deltaTime) {
  if (!getStatus_) return;
  if (!scale_) {
    const bool status = getStatus_();
    if (status != active_) {
      active_ = status;
      if (status)
        if (plat::GameObject* pivot = arrowPivot.get())
          if (const plat::Transform* camera = cameraRig ? cameraRig->value() : nullptr)
            pivot->transform().setForward(camera->forward());
      scale_ = true;
      scaleTime_ = 0.0f;
    } else if (!active_) {
      return;
    }
  }
  time_ += deltaTime;
  const float a = Utility::easeInOutQuad(moveTime > 0.0f ? time_ / moveTime : 1.0f);
  const float y = up_ ? plat::math::lerp(minAltitude, maxAltitude, a)
                      : plat::math::lerp(maxAltitude, minAltitude, a);
  if (plat::RectTransform* r = arrow.get()) r->setAnchoredPosition({0.0f, y});
  if (time_ >= moveTime) {
    time_ = 0.0f;
    up_ = !up_;
  }
  if (scale_) {
    scaleTime_ += deltaTime;
    const float q = Utility::easeOutQuad(scaleTime_ / kScaleTime);
    const float s = active_ ? q : 1.0f - q;
    setArrowScale(s);
    if ((active_ && s == 1.0f) || (!active_ && s == 0.0f)) scale_ = false;
  }
}

}  // namespace bakery
