#include "game/ui/WarningIcon.h"

#include "game/tick/Movers.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace bakery {

WarningIcon::WarningIcon(plat::GameObject& content, float pulseTime, float pulseGrow)
    : content_(content), pulseTime_(pulseTime), pulseGrow_(pulseGrow) {}

void WarningIcon::onCreate() {
  halfPulse_ = pulseTime_ > 0.0f ? pulseTime_ / 2 : 0.5f;
  grow_ = true;
  if (plat::GameObject* c = content_.get()) {
    smallSize_ = c->transform().localScale();
    bigSize_ = smallSize_ * pulseGrow_;
    c->setActive(false);
  }
}

bool WarningIcon::shown() const {
  const plat::GameObject* c = content_.get();
  return c && c->activeSelf();
}

void WarningIcon::show() {
  plat::GameObject* c = content_.get();
  if (!c || c->activeSelf()) return;
  c->setActive(true);
  if (!movers_) {
    movers_ = &need<Movers>();
    movers_->registerMover(*this);
  }
}

void WarningIcon::hide() {
  if (plat::GameObject* c = content_.get()) c->setActive(false);
  if (movers_) {
    movers_->unregisterMover(*this);
    movers_ = nullptr;
  }
}

void WarningIcon::onDisable() {
  hide();
}

void WarningIcon::move(float deltaTime) {
  plat::GameObject* c = content_.get();
  if (!c) return;
  time_ += deltaTime;
  if (time_ >= halfPulse_) {
    time_ -= halfPulse_;
    grow_ = !grow_;
  }
  const float a = time_ / halfPulse_;
  const float e = a < 0.5f ? 2 * a * a : 1 - (2 - 2 * a) * (2 - 2 * a) / 2;
  const glm::vec3 from = grow_ ? smallSize_ : bigSize_, to = grow_ ? bigSize_ : smallSize_;
  c->transform().setLocalScale(from + (to - from) * e);
}

}  // namespace bakery
