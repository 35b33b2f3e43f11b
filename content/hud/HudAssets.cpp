#include "content/hud/HudAssets.h"

#include "content/hud/WorldWindows.h"
#include "content/kit/HudKit.h"
#include "game/services/GameSounds.h"
#include "platform/audio/AudioSystem.h"

namespace content {

HudAssets::HudAssets() = default;
HudAssets::~HudAssets() = default;

void HudAssets::makeSounds(plat::AudioSystem& audio,
                           const std::vector<bakery::SoundRecipe>& recipes) {
  if (!sounds) sounds = std::make_unique<bakery::GameSounds>(sfx, audio.clips(), recipes);
}

}  // namespace content
