#include "content/hud/HudAssets.h"

#include "content/hud/WorldWindows.h"
#include "content/kit/HudKit.h"
#include "game/services/GameSounds.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Scene.h"

namespace content {

HudAssets::HudAssets() = default;
HudAssets::~HudAssets() = default;

void HudAssets::makeSounds(plat::Scene& scene) {
  if (sounds) return;
  if (plat::AudioSystem* audio = scene.service<plat::AudioSystem>())
    sounds = std::make_unique<bakery::GameSounds>(sfx, audio->clips());
}

}  // namespace content
