#pragma once

#include "game/signals/GameEvent.h"
#include "game/signals/Variable.h"
#include "platform/scene/Template.h"

namespace bakery {
class GameStatusSO;
}

namespace content {

class HudKit;

// What every demo window is wired to.
struct DemoWindowLinks {
  const bakery::VariableVector3SO* screenCenter = nullptr;
  bakery::GameEventSO* popupClosed = nullptr;
  bakery::GameStatusSO* status = nullptr;  // the daily gift pays into it
};

// The demo's windows, as templates for the popup manager. Each fills and shows itself when made.
struct DemoWindows {
  static constexpr int kOrders = 40;
  static constexpr int kPets = 20;

  // "Big Orders": a scrolling list of 40 orders on recycled cards.
  static plat::Template orders(HudKit& kit, DemoWindowLinks links);
  // "Pets": a paged grid of 20 pets, 3 x 3 a page.
  static plat::Template pets(HudKit& kit, DemoWindowLinks links);
  // "Daily gift": a small window with one button that pays 500 coins.
  static plat::Template daily(HudKit& kit, DemoWindowLinks links);
};

}  // namespace content
