#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace plat {
class AudioClip;
class AudioSource;
}  // namespace plat

namespace bakery {

class GameStatusSO;

// The background music: one looping source, switched on and off as a whole. It starts by
// itself when the music setting is on.
class Music : public plat::Component {
 public:
  static constexpr float kFadeOut = 0.4f;

  Music(plat::AudioSource& music, const plat::AudioClip* clip, const GameStatusSO* status);

  void toggle(bool play);
  bool playing() const;

  void onStart() override;

 private:
  plat::Weak<plat::AudioSource> music_;
  const plat::AudioClip* clip_;
  const GameStatusSO* status_;
};

}  // namespace bakery
