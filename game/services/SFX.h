#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace plat {
class AudioSource;
}

namespace bakery {

class SFXManagerSO;

// The game's sound object: its audio sources are the mixer's channels.
class SFX : public plat::Component {
 public:
  SFX(SFXManagerSO& manager, std::vector<plat::AudioSource*> sound);

  // Off cancels every channel; on changes nothing (the sound setting lets plays through again).
  void toggle(bool play);

  void onCreate() override;

 private:
  plat::Weak<SFXManagerSO> sfxManager_;
  std::vector<plat::Weak<plat::AudioSource>> sound_;
};

}  // namespace bakery
