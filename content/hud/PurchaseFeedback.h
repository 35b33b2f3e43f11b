#pragma once

#include "platform/scene/Template.h"

namespace bakery {
class GameSounds;
}

namespace content {

// What buying sounds and looks like on a floor: every price tag ticks while it takes coins and
// stops when the paying stops, every bought floor or area rings, and a burst of confetti flies
// where it is revealed (over the new bridge, for a floor).
struct PurchaseFeedback {
  // The floor template with its tags and unlockables wired; `sounds` may be null (no sound).
  static plat::Template wrap(plat::Template floor, bakery::GameSounds* sounds);
};

}  // namespace content
