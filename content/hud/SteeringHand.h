#pragma once

#include "game/signals/GameEvent.h"

namespace plat {
class Transform;
}

namespace bakery {
class EightTrace;
class GameStatusSO;
}  // namespace bakery

namespace content {

class HudKit;

// The steering lesson of the very first start: a hand low in the middle of the HUD tracing a
// figure eight over a faint dotted eight. It goes when either signal is raised (the settings
// window opening, the player's first steer) and never shows on a later start.
struct SteeringHand {
  struct Wiring {
    const bakery::GameStatusSO* status = nullptr;
    bakery::GameEventSO* settingsOpened = nullptr;
    bakery::GameEventSO* firstSteer = nullptr;
  };
  static bakery::EightTrace& build(HudKit& kit, plat::Transform& hud, const Wiring& wiring);
};

}  // namespace content
