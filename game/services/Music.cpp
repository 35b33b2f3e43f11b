#include "game/services/Music.h"

#include "game/status/GameStatusSO.h"
#include "platform/audio/AudioSource.h"

namespace bakery {

Music::Music(plat::AudioSource& music, const plat::AudioClip* clip, const GameStatusSO* status)
    : music_(music), clip_(clip), status_(status) {}

void Music::onStart() {
  if (!status_ || status_->music()) toggle(true);
}

void Music::toggle(bool play) {
  plat::AudioSource* source = music_.get();
  if (!source) return;
  if (!play) {
    source->stop(kFadeOut);
    return;
  }
  // Switching on while it plays must not restart the tune from its first bar.
  if (source->isPlaying()) return;
  if (clip_) source->setClip(clip_);
  source->setLoop(true);
  source->play();
}

bool Music::playing() const {
  const plat::AudioSource* source = music_.get();
  return source && source->isPlaying();
}

}  // namespace bakery
