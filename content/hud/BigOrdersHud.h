#pragma once

namespace plat {
class Transform;
}

namespace bakery {
class GameStatusSO;
}

namespace content {

class HudKit;
struct HudAssets;
struct ProgressionRun;
struct WorldKit;

// The Big Orders on the HUD: the card of the order at hand (what to scoop, or the coins to
// collect), the button that opens the Big Orders window (hidden until the first order, with a
// warning dot while something waits to be collected) and that window, with the batch over the
// list of every title's order.
struct BigOrdersHud {
  static void build(HudKit& ui, plat::Transform& root, HudAssets& hud, WorldKit& kit,
                    bakery::GameStatusSO& status, ProgressionRun& progression);
};

}  // namespace content
