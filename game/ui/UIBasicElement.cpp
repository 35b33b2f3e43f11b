#include "game/ui/UIBasicElement.h"

#include "game/ui/HUDBehaviorSO.h"
#include "game/ui/UI.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace bakery {

UIBasicElement::UIBasicElement(Layout layout)
    : anchor_(layout.anchor),
      hidePoint_(layout.hidePoint),
      alternativePosition_(layout.alternativePosition),
      behavior_(layout.behavior),
      autoEnable_(layout.autoEnable) {}

void UIBasicElement::onCreate() {
  tweens_ = &need<plat::Tweens>();
  rtrans_.reset(gameObject().getComponent<plat::RectTransform>());
  if (!anchor_) anchor_ = rtrans_;
  hidden_ = true;
  const float s = UI::designerScale(scene());
  transform().setLocalScale(transform().localScale() * s);
  if (plat::RectTransform* rt = rtrans_.get()) {
    rt->setAnchoredPosition3D(rt->anchoredPosition3D() * s);
    normalPosition_ = rt->anchoredPosition().y;
  }
  if (plat::RectTransform* a = anchor_.get()) a->setAnchoredPosition(hidePoint_);
}

void UIBasicElement::onEnable() {
  if (autoEnable_) enable();
}

void UIBasicElement::enable() {
  hidden_ = false;
  slideAnchor(hidePoint_, {0.0f, 0.0f}, true);
}

void UIBasicElement::disable() {
  hidden_ = true;
  const plat::RectTransform* a = anchor_.get();
  slideAnchor(a ? a->anchoredPosition() : hidePoint_, hidePoint_, false);
}

void UIBasicElement::slideAnchor(glm::vec2 from, glm::vec2 to, bool outBack) {
  plat::RectTransform* a = anchor_.get();
  if (!a) return;
  plat::Tweens* tw = tweens();
  if (tw) tw->cancel(slide_);
  // A hide that starts while the show still runs must not be undone by it a frame later.
  if (!tw || !isActiveAndEnabled()) {
    a->setAnchoredPosition(to);
    return;
  }
  a->setAnchoredPosition(from);
  slide_ = tw->value(gameObject(), from, to, UI::kElementShowTime)
               .ease(outBack ? plat::Ease::OutBack : plat::Ease::InQuad)
               .onUpdate([w = plat::Weak<plat::RectTransform>(a)](const glm::vec2& p) {
                 if (auto* live = w.get()) live->setAnchoredPosition(p);
               })
               .id();
}

void UIBasicElement::popupStatusChanged(bool active) {
  const HUDBehavior b = behavior_ ? behavior_->value : HUDBehavior::Normal;
  if (active) {
    if (b != HUDBehavior::RemainVisible) disable();
  } else if (hidden_ && b != HUDBehavior::RemainHidden) {
    enable();
  }
}

void UIBasicElement::setAlternativePosition() {
  moveTo(alternativePosition_);
}

void UIBasicElement::setNormalPosition() {
  moveTo(normalPosition_);
}

void UIBasicElement::moveTo(float y) {
  plat::RectTransform* rt = rtrans_.get();
  if (!rt) return;
  plat::Tweens* tw = tweens();
  if (tw) tw->cancel(move_);
  if (!tw || !isActiveAndEnabled()) {
    rt->setAnchoredPosition({rt->anchoredPosition().x, y});
    return;
  }
  move_ = tw->value(gameObject(), rt->anchoredPosition().y, y, UI::kElementShowTime)
              .ease(plat::Ease::InOutQuad)
              .onUpdate([w = plat::Weak<plat::RectTransform>(rt)](const float& v) {
                if (auto* live = w.get())
                  live->setAnchoredPosition({live->anchoredPosition().x, v});
              })
              .id();
}

}  // namespace bakery
