#include "game/ui/PopupMessage.h"

#include <algorithm>

#include "game/core/Utility.h"
#include "game/tick/Movers.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"

namespace bakery {

PopupMessage::PopupMessage(Look look)
    : text_(look.text),
      cameraRig_(look.cameraRig),
      goldScaleUp_(look.goldScaleUp),
      normalColor_(look.normalColor),
      goldColor_(look.goldColor) {}

void PopupMessage::setValue(glm::vec3 pos, const std::string& text, glm::vec3 scale, bool gold) {
  if (plat::Label* l = text_.get()) l->setColor(gold ? goldColor_ : normalColor_);
  animate(pos, text, gold ? scale * goldScaleUp_ : scale, kScaleTime, kMoveDistance, kLifeTime,
          kFadeTime);
}

void PopupMessage::setValue(glm::vec3 pos, const std::string& val, glm::vec3 scale, float scaleTime,
                            float moveDistance, float lifeTime, const plat::Color& color,
                            float ftime) {
  if (plat::Label* l = text_.get()) l->setColor(color);
  animate(pos, val, scale, scaleTime, moveDistance, lifeTime, ftime);
}

void PopupMessage::animate(glm::vec3 pos, const std::string& val, glm::vec3 scale, float scaleTime,
                           float moveDistance, float lifeTime, float ftime) {
  transform().setPosition(pos);
  plat::Label* l = text_.get();
  if (l) l->setText(val);
  if (cameraRig_)
    if (plat::Transform* rig = cameraRig_->value()) transform().setForward(rig->forward());
  transform().setLocalScale(glm::vec3(0.0f));
  targetScale_ = scale;
  originalPosition_ = pos;
  targetPosition_ = pos + glm::vec3(0.0f, moveDistance, 0.0f);
  bcolor_ = l ? l->color() : normalColor_;
  ecolor_ = bcolor_.withAlpha(0.0f);
  time_ = 0.0f;
  sTime_ = scaleTime;
  lTime_ = lifeTime;
  fTime_ = ftime;
  if (!movers_) {
    movers_ = &need<Movers>();
    movers_->registerMover(*this);
  }
}

void PopupMessage::move(float deltaTime) {
  time_ += deltaTime;
  if (time_ <= sTime_ && sTime_ > 0.0f)
    transform().setLocalScale(targetScale_ * Utility::easeOutBack(time_ / sTime_));
  else
    transform().setLocalScale(targetScale_);
  if (time_ <= lTime_) {
    const float e = lTime_ > 0.0f ? Utility::easeInOutQuad(time_ / lTime_) : 1.0f;
    transform().setPosition(originalPosition_ + (targetPosition_ - originalPosition_) * e);
    return;
  }
  const float faded = time_ - lTime_;
  if (plat::Label* l = text_.get())
    l->setColor(plat::Color::lerp(bcolor_, ecolor_, fTime_ > 0.0f ? faded / fTime_ : 1.0f));
  if (faded > fTime_) {
    stopTicking();
    gameObject().setActive(false);  // back to the pool
  }
}

void PopupMessage::stopTicking() {
  if (movers_) movers_->unregisterMover(*this);
  movers_ = nullptr;
}

void PopupMessage::onDisable() {
  stopTicking();
  PoolItem::onDisable();
}

}  // namespace bakery
