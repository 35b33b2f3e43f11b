#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Weak.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiEvent.h"

namespace plat {

// An on/off switch flipped by a tap. The optional mark object is shown exactly while on.
// onValueChanged fires on every change, tapped or set, unless set silently.
class Toggle : public Component, public PointerClickHandler {
 public:
  bool isOn() const { return isOn_; }
  void setIsOn(bool on, bool notify = true);
  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  void setMark(GameObject* mark);

  UiEvent<bool> onValueChanged;

  void onPointerClick(const PointerEvent& e) override;
  void onEnable() override { showMark(); }

 private:
  void showMark();

  bool isOn_ = false;
  bool interactable_ = true;
  Weak<GameObject> mark_;
};

}  // namespace plat
