#pragma once

#include "game/signals/Variable.h"
#include "game/ui/UIBasicElement.h"
#include "platform/scene/Template.h"

namespace bakery {

class PopupManager;

// A HUD button that opens its window as a must-see request; the window fills itself.
class UIPopupTrigger : public UIBasicElement {
 public:
  UIPopupTrigger(Layout layout, const VariableRefSO<PopupManager>* popupMan,
                 plat::Template popupTemplate)
      : UIBasicElement(layout), popupMan_(popupMan), popupTemplate_(std::move(popupTemplate)) {}

  void showPopup();
  // Comes back only while no window shows.
  void enable() override;

 private:
  PopupManager* manager() const;

  const VariableRefSO<PopupManager>* popupMan_;
  plat::Template popupTemplate_;
};

}  // namespace bakery
