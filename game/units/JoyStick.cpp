#include "game/units/JoyStick.h"

#include "game/units/JoyStickSO.h"
#include "platform/base/Vectors.h"
#include "platform/input/Input.h"
#include "platform/input/ScreenMetrics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TouchArea.h"

namespace bakery {

void JoyStick::onCreate() {
  tweens_ = &need<plat::Tweens>();
  const plat::ScreenMetrics& screen = need<plat::ScreenMetrics>();
  screen_ = &screen;
  const glm::vec2 size = screen.size();
  if (plat::RectTransform* pad = joystick.get()) {
    const float scale = screen.designerScale();
    pad->transform().setLocalScale(scale);
    radius_ = pad->size().x * 0.5f;
  }
  center_ = size * 0.5f;
  if (plat::Graphic* g = iPad.get()) padColor_ = g->color();
  if (plat::Graphic* g = iStick.get()) stickColor_ = g->color();
  padTransparent_ = plat::Color(padColor_.r, padColor_.g, padColor_.b, 0.0f);
  stickTransparent_ = plat::Color(stickColor_.r, stickColor_.g, stickColor_.b, 0.0f);
  if (joyStick)
    joyStick->enabler = [w = plat::Weak<JoyStick>(this)](bool on) {
      if (JoyStick* j = w.get()) j->enable(on);
    };
  if (keyboard) input_ = &need<plat::Input>();
  if (auto* area = gameObject().getComponent<plat::TouchArea>()) {
    area_.reset(area);
    listenerIds_[0] = area->pointerDown.add([this](glm::vec2 p) { pointerDown(p); });
    listenerIds_[1] = area->pointerUp.add([this](glm::vec2 p) { pointerUp(p); });
    listenerIds_[2] = area->dragBegan.add([this](glm::vec2 p) { beginDrag(p); });
    listenerIds_[3] = area->dragged.add([this](glm::vec2 p) { drag(p); });
    listenerIds_[4] = area->dragEnded.add([this](glm::vec2 p) { endDrag(p); });
  }
  rest();
}

void JoyStick::onDestroy() {
  if (plat::TouchArea* area = area_.get()) {
    area->pointerDown.remove(listenerIds_[0]);
    area->pointerUp.remove(listenerIds_[1]);
    area->dragBegan.remove(listenerIds_[2]);
    area->dragged.remove(listenerIds_[3]);
    area->dragEnded.remove(listenerIds_[4]);
  }
  if (JoyStickSO* j = joyStick.get()) j->enabler = nullptr;
}

glm::vec2 JoyStick::homeFor(Placement placement) const {
  if (!screen_ || placement == Placement::kFloating) return {0, 0};
  const plat::ScreenRect safe = screen_->safeArea();
  const float scale = screen_->designerScale();
  const float side = (kSideMargin + radius_) * scale;
  const float x = placement == Placement::kLowerLeft ? safe.x + side : safe.x + safe.width - side;
  const float y = safe.y + (kBottomMargin + radius_) * scale;
  return glm::vec2(x, y) - center_;
}

void JoyStick::setPlacement(Placement placement) {
  if (fingers_ > 0 || dragging_) {
    dragging_ = false;
    endTouch();
  }
  placement_ = placement;
  home_ = homeFor(placement);
  rest();
}

void JoyStick::rest() {
  if (!fixed()) {
    showPad(false);
    return;
  }
  tweens_->cancelAll(gameObject());
  setColors(padColor_, stickColor_);
  anchor_ = home_;
  if (plat::RectTransform* pad = joystick.get()) pad->setAnchoredPosition(home_);
  if (plat::RectTransform* knob = stick.get()) knob->setAnchoredPosition({0, 0});
  showPad(true);
}

glm::vec2 JoyStick::groundDirection(glm::vec2 screen) const {
  // Screen-up is the camera's forward on the ground.
  const float heading = cameraAngleY ? cameraAngleY->value : 0.0f;
  return plat::math::rotate2D(screen, -heading);
}

void JoyStick::pointerDown(glm::vec2 pixels) {
  if (disabled_) return;
  // A fixed pad takes only a finger on it (and any after the first, which it ignores).
  const float reach = radius_ * kReach * (screen_ ? screen_->designerScale() : 1.0f);
  if (fixed() && fingers_ == 0 && glm::length(pixels - center_ - home_) > reach) return;
  fingers_ += 1;
  if (fingers_ != 1) return;  // only the first finger steers
  releaseKeys();
  fadeIn();
  anchor_ = fixed() ? home_ : pixels - center_;
  if (plat::RectTransform* pad = joystick.get()) pad->setAnchoredPosition(anchor_);
  if (plat::RectTransform* knob = stick.get()) knob->setAnchoredPosition({0, 0});
}

void JoyStick::beginDrag(glm::vec2 pixels) {
  if (disabled_) return;
  if (fixed() && fingers_ == 0) return;  // began off the pad
  if (fingers_ != 1) {
    fingers_ = 1;
    fadeIn();
  }
  if (signalFirstTouch_) {
    signalFirstTouch_ = false;
    if (firstTouch) firstTouch->rise();
  }
  dragging_ = true;
  // The pad stays where the finger went down; the drag is measured from where it began (from
  // the fixed pad's centre).
  anchor_ = fixed() ? home_ : pixels - center_;
  if (JoyStickSO* j = joyStick.get()) j->touchOn();
}

void JoyStick::drag(glm::vec2 pixels) {
  if (fingers_ == 0) return;
  const glm::vec2 v = pixels - center_ - anchor_;
  if (plat::math::isZero(v)) return;
  const glm::vec2 n = plat::math::normalizeSafe(v);
  if (plat::RectTransform* knob = stick.get()) knob->setAnchoredPosition(n * radius_);
  if (JoyStickSO* j = joyStick.get()) j->touchMove(groundDirection(n));
}

void JoyStick::endDrag(glm::vec2 /*pixels*/) {
  if (disabled_) return;                 // a popup ended this drag already
  if (fixed() && fingers_ == 0) return;  // it never took the pad
  endTouch();
}

void JoyStick::endTouch() {
  if (JoyStickSO* j = joyStick.get()) j->touchOff();
  fingers_ = 0;
  fadeOut();
}

void JoyStick::pointerUp(glm::vec2 /*pixels*/) {
  if (!dragging_) {
    fingers_ = 0;
    fadeOut();
  } else {
    dragging_ = false;  // the drag's end does the rest
  }
}

void JoyStick::onAppFocus(bool focused) {
  if (focused) return;
  if (dragging_) {
    dragging_ = false;
  } else {
    fingers_ = 0;
    fadeOut();
  }
  fingers_ = 0;
  keys_ = false;
  if (JoyStickSO* j = joyStick.get()) j->touchOff();
}

void JoyStick::popupStatusChanged(bool active) {
  disabled_ = active;
  if (!active) return;
  releaseKeys();
  if (dragging_ || fingers_ > 0) {
    dragging_ = false;
    endTouch();
  }
}

void JoyStick::enable(bool enabled) {
  gameObject().setActive(enabled);
  rest();
  fingers_ = 0;
  dragging_ = false;
  releaseKeys();
}

void JoyStick::releaseKeys() {
  if (!keys_) return;
  keys_ = false;
  if (JoyStickSO* j = joyStick.get()) j->touchOff();
}

void JoyStick::onUpdate(float /*dt*/) {
  if (!input_ || disabled_ || fingers_ > 0) return;
  const glm::vec2 steer = input_->steering();
  if (plat::math::isZero(steer)) {
    releaseKeys();
    return;
  }
  if (!keys_) {
    keys_ = true;
    if (signalFirstTouch_) {
      signalFirstTouch_ = false;
      if (firstTouch) firstTouch->rise();
    }
    if (JoyStickSO* j = joyStick.get()) j->touchOn();
  }
  if (JoyStickSO* j = joyStick.get())
    j->touchMove(groundDirection(plat::math::normalizeSafe(steer)));
}

void JoyStick::setColors(const plat::Color& pad, const plat::Color& knob) {
  if (plat::Graphic* g = iPad.get()) g->setColor(pad);
  if (plat::Graphic* g = iStick.get()) g->setColor(knob);
}

void JoyStick::showPad(bool show) {
  if (plat::RectTransform* pad = joystick.get()) pad->gameObject().setActive(show);
}

void JoyStick::fadeIn() {
  showPad(true);
  if (fixed()) return;  // always shown
  setColors(padTransparent_, stickTransparent_);
  tweens_->cancelAll(gameObject());
  tweens_->value(gameObject(), 0.0f, 1.0f, kFadeTime)
      .ease(plat::Ease::OutQuad)
      .onUpdate([this](const float& t) {
        setColors(plat::Color(plat::math::lerp(padTransparent_.vec(), padColor_.vec(), t)),
                  plat::Color(plat::math::lerp(stickTransparent_.vec(), stickColor_.vec(), t)));
      });
}

void JoyStick::fadeOut() {
  if (fixed()) {
    rest();
    return;
  }
  setColors(padColor_, stickColor_);
  tweens_->cancelAll(gameObject());
  tweens_->value(gameObject(), 0.0f, 1.0f, kFadeTime)
      .ease(plat::Ease::OutQuad)
      .onUpdate([this](const float& t) {
        setColors(plat::Color(plat::math::lerp(padColor_.vec(), padTransparent_.vec(), t)),
                  plat::Color(plat::math::lerp(stickColor_.vec(), stickTransparent_.vec(), t)));
      })
      .onComplete([this] { showPad(false); });
}

}  // namespace bakery
