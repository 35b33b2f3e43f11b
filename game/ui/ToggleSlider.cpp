#include "game/ui/ToggleSlider.h"

#include "platform/base/Ease.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"

namespace bakery {

void ToggleSlider::onCreate() {
  tweens_ = &need<plat::Tweens>();
}

void ToggleSlider::initialize() {
  if (initialized_) return;
  initialized_ = true;
  if (plat::RectTransform* h = handle.get()) {
    offPosition_ = h->anchoredPosition3D();
    offPosition_.z = 0.0f;
  }
  if (plat::Toggle* t = toggle.get()) {
    plat::Weak<ToggleSlider> self(this);
    subscription_ = t->onValueChanged.add([self](bool on) {
      if (ToggleSlider* s = self.get()) s->slide(on);
    });
  }
}

void ToggleSlider::stopSlide() {
  if (plat::Tweens* tw = tweens_; tw && tw->running(slide_)) tw->cancel(slide_);
  slide_ = {};
}

void ToggleSlider::slide(bool on) {
  plat::RectTransform* h = handle.get();
  plat::Graphic* knob = handleImg.get();
  plat::Graphic* back = background.get();
  const glm::vec3 target = on ? -offPosition_ : offPosition_;
  const plat::Color knobTo = on ? handleEnabled : handleDisabled;
  const plat::Color backTo = on ? backgroundEnabled : backgroundDisabled;
  stopSlide();
  plat::Tweens* tw = tweens_;
  if (!tw) {
    if (h) h->setAnchoredPosition3D(target);
    if (knob) knob->setColor(knobTo);
    if (back) back->setColor(backTo);
    return;
  }
  const glm::vec3 from = h ? h->anchoredPosition3D() : target;
  const plat::Color knobFrom = knob ? knob->color() : knobTo;
  const plat::Color backFrom = back ? back->color() : backTo;
  plat::Weak<plat::RectTransform> hw = handle;
  plat::Weak<plat::Graphic> kw = handleImg, bw = background;
  slide_ = tw->value(gameObject(), 0.0f, 1.0f, kSlideTime)
               .ease(plat::Ease::InOutQuad)
               .onUpdate([=](const float& t) {
                 if (plat::RectTransform* r = hw.get())
                   r->setAnchoredPosition3D(from + (target - from) * t);
                 if (plat::Graphic* g = kw.get())
                   g->setColor(plat::Color::lerp(knobFrom, knobTo, t));
                 if (plat::Graphic* g = bw.get())
                   g->setColor(plat::Color::lerp(backFrom, backTo, t));
               })
               .id();
}

void ToggleSlider::show(bool sw) {
  gameObject().setActive(sw);
}

bool ToggleSlider::isOn() const {
  const plat::Toggle* t = toggle.get();
  return t && t->isOn();
}

void ToggleSlider::setIsOn(bool on) {
  // Silent: the toggle's listeners hear only the player's taps.
  if (plat::Toggle* t = toggle.get()) t->setIsOn(on, false);
  slide(on);
}

bool ToggleSlider::interactable() const {
  const plat::Toggle* t = toggle.get();
  return t && t->interactable();
}

void ToggleSlider::setInteractable(bool on) {
  if (plat::Toggle* t = toggle.get()) t->setInteractable(on);
}

void ToggleSlider::onDestroy() {
  if (subscription_ != 0)
    if (plat::Toggle* t = toggle.get()) t->onValueChanged.remove(subscription_);
  subscription_ = 0;
}

}  // namespace bakery
