#include "platform/ui/Toggle.h"

namespace plat {

void Toggle::setIsOn(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  showMark();
  if (notify) onValueChanged.invoke(isOn_);
}

void Toggle::setMark(GameObject* mark) {
  mark_.reset(mark);
  showMark();
}

void Toggle::showMark() {
  if (GameObject* m = mark_.get(); m && m->activeSelf() != isOn_) m->setActive(isOn_);
}

void Toggle::onPointerClick(const PointerEvent&) {
  if (interactable_) setIsOn(!isOn_);
}

}  // namespace plat
