#include "game/services/SFX.h"

#include "game/services/SFXManagerSO.h"
#include "game/tick/Movers.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Scene.h"

namespace bakery {

SFX::SFX(SFXManagerSO& manager, std::vector<plat::AudioSource*> sound) : sfxManager_(manager) {
  for (plat::AudioSource* s : sound) sound_.emplace_back(s);
}

void SFX::onCreate() {
  SFXManagerSO* manager = sfxManager_.get();
  if (!manager) return;
  std::vector<plat::AudioSource*> sources;
  for (auto& s : sound_)
    if (plat::AudioSource* live = s.get()) sources.push_back(live);
  manager->initialize(sources, need<Movers>());
}

void SFX::toggle(bool play) {
  if (!play)
    if (SFXManagerSO* manager = sfxManager_.get()) manager->cancelAll();
}

}  // namespace bakery
