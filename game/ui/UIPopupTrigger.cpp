#include "game/ui/UIPopupTrigger.h"

#include "game/ui/PopupManager.h"

namespace bakery {

PopupManager* UIPopupTrigger::manager() const {
  return popupMan_ ? popupMan_->value.get() : nullptr;
}

void UIPopupTrigger::showPopup() {
  if (PopupManager* m = manager()) m->open(popupTemplate_, true);
}

void UIPopupTrigger::enable() {
  if (PopupManager* m = manager(); m && m->hasActiveWindow()) return;
  UIBasicElement::enable();
}

}  // namespace bakery
