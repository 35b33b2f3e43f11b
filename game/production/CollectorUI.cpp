#include "game/production/CollectorUI.h"

#include <string>

#include "game/tick/Movers.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"

namespace bakery {

void CollectorUI::onCreate() {
  movers_ = &need<Movers>();
}

void CollectorUI::onDisable() {
  // A hidden counter does not tick; it blinks again on the next full stack.
  if (blink_) stopBlinking();
}

plat::Transform* CollectorUI::pulsed() const {
  if (plat::GameObject* g = collectedTrans.get()) return &g->transform();
  if (plat::Label* l = collected.get()) return &l->transform();
  return nullptr;
}

void CollectorUI::updateProgress(int cur, int max) {
  plat::Label* label = collected.get();
  if (cur < max) {
    if (blink_) stopBlinking();
    if (label) label->setText(std::to_string(cur) + "/" + std::to_string(max));
    return;
  }
  if (blink_) return;
  if (label) {
    // The authored colour, read as the blinking starts: builders may set the label up late.
    originalColor_ = label->color();
    label->setText(kFullText);
    label->setColor(fullColor);
  }
  blinkTime_ = 0.0f;
  on_ = false;
  blink_ = true;
  if (movers_ && isActiveAndEnabled()) movers_->registerMover(*this);
}

void CollectorUI::stopBlinking() {
  blink_ = false;
  if (plat::Label* l = collected.get()) l->setColor(originalColor_);
  if (movers_) movers_->unregisterMover(*this);
  // The scale stays where the blinking left it.
}

void CollectorUI::move(float deltaTime) {
  if (on_) {
    blinkTime_ -= deltaTime;
    if (blinkTime_ <= 0.0f) {
      blinkTime_ = -blinkTime_;
      on_ = false;
    }
  } else {
    blinkTime_ += deltaTime;
    if (blinkTime_ >= kBlinkRate) on_ = true;
  }
  if (plat::Transform* t = pulsed())
    t->setLocalScale(1.0f + kBlinkExtraSize * (blinkTime_ / kBlinkRate));
}

}  // namespace bakery
