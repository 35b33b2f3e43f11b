#pragma once

#include "game/signals/GameEvent.h"

namespace plat {
class Canvas;
class GameObject;
class Scene;
class Transform;
}  // namespace plat

namespace bakery {
class JoyStick;
class PlayerOptionsSO;
}  // namespace bakery

namespace content {

struct UnitKit;

// The joystick on its own camera canvas under the HUD: a full-screen touch surface, a soft pad
// and a knob that fade in where the finger goes down, or wait in the corner the player chose.
struct JoystickHud {
  static constexpr float kPadSize = 300.0f;  // design pixels
  static constexpr float kKnobSize = 130.0f;

  // `rig` is the camera rig the canvas rides on (none: a canvas of its own).
  static bakery::JoyStick& build(plat::Scene& scene, UnitKit& kit, plat::Transform* rig,
                                 bakery::GameEventBoolSO* popupActive,
                                 bakery::PlayerOptionsSO* options = nullptr);
};

}  // namespace content
