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

// The awards on the HUD: the button that opens the Awards window (hidden until the first floor
// is bought, with a warning dot while a goal waits to be collected) and that window, with the
// medals and the player's level over the list of goals.
struct AwardsHud {
  static void build(HudKit& ui, plat::Transform& root, HudAssets& hud, WorldKit& kit,
                    bakery::GameStatusSO& status, ProgressionRun& progression);
};

}  // namespace content
