#include "content/hud/HudAssets.h"

#include "content/hud/WorldWindows.h"
#include "content/kit/HudKit.h"
#include "game/services/GameSounds.h"

namespace content {

HudAssets::HudAssets() = default;
HudAssets::~HudAssets() = default;

}  // namespace content
