#pragma once

namespace plat {
class Transform;
}

namespace bakery {
class GameStatusSO;
class PlayerLevel;
}  // namespace bakery

namespace content {

class HudKit;
struct HudAssets;
struct ProgressionRun;
struct WorldKit;

// The player level on the HUD: a gold badge with the level over the bar of points, the carry
// capacity under it, and the level-up window with the baker dressed as the player is and the
// two upgrades to choose from. The widget is published in the player's kit for the baker.
struct LevelWidget {
  static bakery::PlayerLevel& build(HudKit& ui, plat::Transform& root, HudAssets& hud,
                                    WorldKit& kit, bakery::GameStatusSO& status,
                                    ProgressionRun& progression);
};

}  // namespace content
