#include "game/ui/UIButton.h"

#include <string>

#include "game/debug/Log.h"
#include "game/services/SoundEffectSO.h"
#include "game/ui/PopupWindow.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"

namespace bakery {

UIButton::UIButton(Settings s)
    : response_(std::move(s.response)),
      isDelayed_(s.isDelayed),
      click_(s.click),
      background_(s.background),
      shadow_(s.shadow),
      enabledColor_(s.enabledColor),
      disabledColor_(s.disabledColor),
      interactable_(s.interactable) {}

void UIButton::onCreate() {
  tweens_ = &need<plat::Tweens>();
  setResponse(std::move(response_));
  copyOriginalScale_ = true;
  setBackgroundColor();
}

void UIButton::setResponse(GameAction<> response) {
  response_ = std::move(response);
  if (!response_.isSet()) {
    responseCall_ = {};
    return;
  }
  std::string error;
  responseCall_ = response_.resolve(error);
  if (!responseCall_)
    Log::reportIn(scene(), "button '" + gameObject().name() + "' cannot call " +
                               response_.describe() + ": " + error);
}

void UIButton::setBackgroundColor() {
  if (plat::Graphic* g = background_.get())
    g->setColor(interactable_ ? enabledColor_ : disabledColor_);
  if (plat::GameObject* s = shadow_.get()) s->setActive(interactable_);
}

void UIButton::enable(bool enabled) {
  // During the press the button stays deaf; the wish takes effect when the press ends.
  afterPress_ = enabled;
  if (pressing_) return;
  interactable_ = enabled;
  setBackgroundColor();
}

void UIButton::onPointerClick(const plat::PointerEvent&) {
  tap();
}

PopupWindow* UIButton::window() const {
  return gameObject().getComponentInParent<PopupWindow>();
}

bool UIButton::windowMovedOn() const {
  if (!pressInWindow_) return false;
  const PopupWindow* w = pressWindow_.get();
  return !w || w->closing() || w->shrinkCount() != pressShrinks_;
}

void UIButton::tap() {
  PopupWindow* w = window();
  if (!interactable_ || (w && w->closing())) return;
  if (!isDelayed_) {
    if (responseCall_) responseCall_();
    return;
  }
  interactable_ = false;
  pressing_ = true;
  afterPress_ = true;
  pressWindow_.reset(w);
  pressInWindow_ = w != nullptr;
  pressShrinks_ = w ? w->shrinkCount() : 0;
  if (copyOriginalScale_) {
    originalScale_ = transform().localScale();
    copyOriginalScale_ = false;
  }
  if (click_) click_->play();
  plat::Weak<UIButton> self(this);
  tweens_->scale(gameObject(), originalScale_ * kScaleUp, kPressSeconds)
      .ease(plat::Ease::InOutBack)
      .onComplete([self] {
        if (UIButton* b = self.get()) b->restore();
      });
}

void UIButton::restore() {
  plat::Weak<UIButton> self(this);
  tweens_->scale(gameObject(), originalScale_, kPressSeconds)
      .ease(plat::Ease::InOutQuad)
      .onComplete([self] {
        if (UIButton* b = self.get()) b->endRestore();
      });
}

void UIButton::endRestore() {
  const bool dropped = windowMovedOn();
  pressWindow_.reset();
  pressInWindow_ = false;
  pressing_ = false;
  enable(afterPress_);
  if (!dropped && responseCall_) responseCall_();
}

}  // namespace bakery
