#pragma once

#include <string>
#include <vector>

#include "game/services/SecondPlay.h"
#include "platform/scene/Object.h"

namespace plat {
class AudioClip;
}

namespace bakery {

class SFXManagerSO;

// One sound effect as the game asks for it: its clips (one picked at random each play), pitch
// and volume ranges, how long a play keeps its channel, and its rule for repeated requests.
class SoundEffectSO : public plat::Object {
 public:
  SoundEffectSO() = default;
  explicit SoundEffectSO(std::string name) : name(std::move(name)) {}

  void play();
  void cancel();

  std::string name;
  std::vector<const plat::AudioClip*> audioClips;  // clips live in the audio system's library
  float minimumPitch = 1.0f;
  float maximumPitch = 1.0f;
  float minimumVolume = 3.0f;  // the source clamps to 0..1
  float maximumVolume = 3.0f;
  float time = 0.5f;  // seconds a play keeps its channel busy
  bool loopUntilCanceled = false;
  SecondPlay ifAlreadyPlaying = SecondPlay::Skip;
  SFXManagerSO* sfxManager = nullptr;
};

}  // namespace bakery
