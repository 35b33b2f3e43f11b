#pragma once

#include <glm/vec2.hpp>

#include "game/signals/GameEvent.h"
#include "game/signals/Variable.h"

namespace plat {
class Transform;
}

namespace bakery {
class HUDBehaviorSO;
class PlayerOptionsSO;
class UICounter;
}  // namespace bakery

namespace content {

class HudKit;

// A currency counter of the HUD: a dark pill, the coin or gem in a white disc, a bold outlined
// number that counts to each amount raised, sliding away while a popup is open (unless its
// behaviour keeps it).
struct CurrencyCounter {
  struct Links {
    bakery::VariableStringSO* iconTag = nullptr;  // the sprite tag of the currency's icon
    bakery::GameEventFloatSO* amount = nullptr;
    const bakery::HUDBehaviorSO* behavior = nullptr;
    bakery::GameEventBoolSO* popupActive = nullptr;
    bakery::PlayerOptionsSO* options = nullptr;  // how the amount is written; compact without
  };

  static bakery::UICounter& build(HudKit& kit, plat::Transform& parent, const char* name,
                                  glm::vec2 anchor, glm::vec2 pos, const Links& links);
};

}  // namespace content
