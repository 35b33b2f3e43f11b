#pragma once

#include <cstdint>
#include <string>

#include "game/signals/GameEvent.h"
#include "game/signals/Variable.h"
#include "platform/scene/Template.h"

namespace plat {
class Transform;
}  // namespace plat

namespace bakery {
class HUDBehaviorSO;
class PopupManager;
class ReadySignalSO;
class UIButton;
}  // namespace bakery

namespace content {

class HudKit;

// A round button down the right side of the HUD that opens a window: its caption under it, a
// warning dot while something waits, sliding away while a window is open and shown once its
// feature has started. The Big Orders' and the Awards' buttons.
struct SideButton {
  struct Spec {
    const char* name;         // the slot's object
    const char* buttonName;   // the button's object
    const char* warningName;  // the warning dot's object
    const char* actionName;   // the button's action, as the log names it
    float top = 0;            // the slot's offset from the top right corner
    uint32_t color = 0;
    std::string caption;
    plat::Template popup;
    bakery::VariableRefSO<bakery::PopupManager>* popupManager = nullptr;
    bakery::HUDBehaviorSO* behavior = nullptr;
    bakery::GameEventBoolSO* popupActive = nullptr;
    bakery::ReadySignalSO* warn = nullptr;   // raised while something waits
    bakery::ReadySignalSO* shown = nullptr;  // raised once the button is wanted
  };
  // Returns the button; its face ("Face") takes the caller's icon.
  static bakery::UIButton& build(HudKit& ui, plat::Transform& root, const Spec& spec);
};

}  // namespace content
