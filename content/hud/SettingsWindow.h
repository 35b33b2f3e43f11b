#pragma once

#include "game/signals/GameEvent.h"
#include "platform/scene/Template.h"

namespace plat {
class Transform;
}

namespace bakery {
class GameStatusSO;
}

namespace content {

class HudKit;
struct HudAssets;
struct SettingsData;

// The settings button on the HUD and the window it opens: the music, sound and vibration tiles
// and the links to the publisher's pages.
class SettingsWindow {
 public:
  // Builds the button on `root` and makes the window's template with the HUD's kit.
  static void build(HudKit& ui, plat::Transform& root, HudAssets& hud, const SettingsData& data,
                    bakery::GameStatusSO& status, bakery::GameEventBoolSO& popupActive);
  static plat::Template make(HudKit& ui, HudAssets& hud, const SettingsData& data,
                             bakery::GameStatusSO& status);
};

}  // namespace content
