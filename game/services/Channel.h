#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/scene/Weak.h"

namespace bakery {

class SoundEffectSO;

// One audio source of the sound object and the effect that holds it. Busy for the effect's
// nominal time, however long its clip sounds.
struct Channel {
  plat::Weak<plat::AudioSource> source;
  plat::Weak<SoundEffectSO> effect;
  float lifeTime = 0.0f;
  float remainingTime = 0.0f;
  bool loopForEver = false;
  bool loopWhenFinished = false;

  bool playing() const { return remainingTime > 0.0f; }
};

}  // namespace bakery
