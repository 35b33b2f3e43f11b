#include "game/ui/UICounter.h"

#include <cmath>

#include "game/ui/AmountText.h"
#include "game/ui/CompactAmount.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"

namespace bakery {

UICounter::UICounter(Layout layout, plat::Label* icon, plat::Label* counter,
                     const VariableStringSO* counterIcon)
    : UIBasicElement(layout), icon_(icon), counter_(counter), counterIcon_(counterIcon) {}

std::string UICounter::compactAmount(float amount) {
  return bakery::compactAmount(amount);
}

const std::string& UICounter::shown() const {
  static const std::string kNone;
  const plat::Label* l = counter_.get();
  return l ? l->text() : kNone;
}

void UICounter::onCreate() {
  UIBasicElement::onCreate();
  if (plat::Label* l = counter_.get()) l->setText("0");
  value_ = 0.0f;
  told_ = false;
  updateIcon();
}

void UICounter::show(float amount) {
  if (plat::Label* l = counter_.get()) l->setText(amountText(amount, options));
}

void UICounter::refresh() {
  if (told_ && !updating_) show(value_);
}

void UICounter::updateCounter(float nc) {
  if (updating_) {
    // The running count reads the target every frame, so it ends on the new value.
    value_ = nc;
    return;
  }
  plat::Tweens* tw = tweens();
  // The first amount replaces the placeholder: a resumed save is not a gain to count up to.
  const bool first = !told_;
  told_ = true;
  if (first || std::fabs(nc - value_) < kInstantBelow || !tw || !isActiveAndEnabled()) {
    value_ = nc;
    show(nc);
    return;
  }
  from_ = value_;
  value_ = nc;
  updating_ = true;
  plat::Weak<UICounter> self(this);
  count_ = tw->value(gameObject(), 0.0f, 1.0f, kCountSeconds)
               .ease(plat::Ease::InOutQuad)
               .onUpdate([self](const float& t) {
                 if (UICounter* c = self.get())
                   c->show(std::trunc(c->from_ + (c->value_ - c->from_) * t));
               })
               .onComplete([self] {
                 if (UICounter* c = self.get()) {
                   c->updating_ = false;
                   c->show(c->value_);
                 }
               })
               .id();
}

void UICounter::updateIcon() {
  if (plat::Label* l = icon_.get())
    if (counterIcon_) l->setText(counterIcon_->value);
}

}  // namespace bakery
