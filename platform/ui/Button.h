#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiEvent.h"

namespace plat {

// A tap target. Pressed while the pointer is down on it (and no drag has taken the pointer
// away); a tap is a press and release over the same button. A button that isn't interactable
// still takes the pointer (nothing under it reacts) but does nothing. pressScale grows it while
// pressed (1: not at all).
class Button : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler {
 public:
  bool interactable() const { return interactable_; }
  void setInteractable(bool on);
  bool pressed() const { return pressed_; }
  void setPressScale(float s) { pressScale_ = s; }

  UiEvent<> onClick;
  UiEvent<> onPress;
  UiEvent<> onRelease;

  void onPointerDown(const PointerEvent& e) override;
  void onPointerUp(const PointerEvent& e) override;
  void onPointerClick(const PointerEvent& e) override;
  void onDisable() override;

 private:
  void release();

  bool interactable_ = true;
  bool pressed_ = false;
  float pressScale_ = 1.0f;
  glm::vec3 restScale_{1.0f};
};

}  // namespace plat
