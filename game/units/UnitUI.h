#pragma once

#include <glm/vec3.hpp>

#include "game/signals/Variable.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace plat {
class Camera;
class Canvas;
class Tweens;
}  // namespace plat

namespace bakery {

// A small world-space canvas over a character (a name tag, a speech bubble): drawn for the UI
// camera once it is ready, and shrunk away while a window is open.
class UnitUI : public plat::Component {
 public:
  static constexpr float kHideSeconds = 0.3f;
  static constexpr float kShowSeconds = 0.2f;

  plat::Weak<plat::Canvas> canvas;
  const VariableRefSO<plat::Camera>* uiCamera = nullptr;

  // The UI camera's ready signal.
  virtual void cameraActivated();
  virtual void cameraDeactivated();
  // The popup-active signal: away while a window shows, back to its own scale after.
  void popupStatusChanged(bool active);

  void onCreate() override;

 protected:
  plat::Tweens* tweens_ = nullptr;  // fetched at creation
  bool scaleKnown_ = false;
  glm::vec3 scale_{1.0f};
};

}  // namespace bakery
