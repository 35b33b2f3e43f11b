#pragma once

#include "platform/scene/Template.h"

namespace bakery {
class GameStatusSO;
}

namespace content {

class HudKit;
struct HudAssets;
struct SettingsData;

// Grandma's letter on warm paper with its gift, and the page that asks for a rating.
struct LetterWindow {
  static plat::Template make(HudKit& ui, HudAssets& hud, const SettingsData& data,
                             bakery::GameStatusSO& status);
};

}  // namespace content
