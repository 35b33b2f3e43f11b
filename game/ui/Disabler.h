#pragma once

#include "game/signals/Variable.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace plat {
class GameObject;
}

namespace bakery {

// A full-screen blocker shown exactly while a window is open, unless the camera is busy
// showing the player something.
class Disabler : public plat::Component {
 public:
  Disabler(plat::GameObject& screen, const VariableBoolSO* focusingCamera)
      : screen_(screen), focusingCamera_(focusingCamera) {}

  void popupStatusChanged(bool active);
  void hide();

 private:
  plat::Weak<plat::GameObject> screen_;
  const VariableBoolSO* focusingCamera_;
};

}  // namespace bakery
