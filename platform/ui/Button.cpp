#include "platform/ui/Button.h"

#include "platform/scene/Transform.h"

namespace plat {

void Button::setInteractable(bool on) {
  interactable_ = on;
  if (!on) release();
}

void Button::onPointerDown(const PointerEvent&) {
  if (!interactable_ || pressed_) return;
  pressed_ = true;
  restScale_ = transform().localScale();
  if (pressScale_ != 1.0f) transform().setLocalScale(restScale_ * pressScale_);
  onPress.invoke();
}

void Button::onPointerUp(const PointerEvent&) {
  release();
}

void Button::release() {
  if (!pressed_) return;
  pressed_ = false;
  if (pressScale_ != 1.0f) transform().setLocalScale(restScale_);
  onRelease.invoke();
}

void Button::onPointerClick(const PointerEvent&) {
  if (interactable_) onClick.invoke();
}

void Button::onDisable() {
  release();
}

}  // namespace plat
