#pragma once

#include <variant>

#include "game/production/DisplayItemParams.h"

namespace bakery {

// The slot of a good in the pan that baked it; the pan imprints it when the good is taken.
struct PanSlot {
  int index = 0;
};

// The display jar a dropped good flies into.
struct JarSlot {
  int index = 0;
};

// A reward flown to the HUD pays its value times this.
struct UICollectMultiplier {
  float multiplier = 1.0f;
};

// What a good carries for the station that holds it now: nothing, its pan slot, the jar it flies
// to, or its sale. One kind at a time; a cash pile keeps its own typed payload (CashPile).
using ItemPayload =
    std::variant<std::monostate, PanSlot, JarSlot, DisplayItemParams, UICollectMultiplier>;

}  // namespace bakery
