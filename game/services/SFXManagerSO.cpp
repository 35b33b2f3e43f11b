#include "game/services/SFXManagerSO.h"

#include "game/services/SoundEffectSO.h"
#include "game/status/GameStatusSO.h"
#include "game/tick/Movers.h"
#include "platform/audio/AudioSource.h"

namespace bakery {

void SFXManagerSO::initialize(const std::vector<plat::AudioSource*>& sources, Movers& movers) {
  cancelAll();
  channels_.clear();
  for (plat::AudioSource* s : sources)
    if (s) {
      Channel c;
      c.source.reset(s);
      channels_.push_back(std::move(c));
    }
  if (!movers_) {
    movers_ = &movers;
    movers.registerMover(*this);
  }
}

bool SFXManagerSO::soundOn() const {
  return !gameStatus_ || gameStatus_->sound();
}

void SFXManagerSO::play(SoundEffectSO& effect) {
  if (!soundOn() || channels_.empty()) return;
  Channel* free = nullptr;
  for (Channel& c : channels_) {
    if (!c.playing()) {
      if (!free) free = &c;
      continue;
    }
    if (c.effect.get() != &effect) continue;
    switch (effect.ifAlreadyPlaying) {
      case SecondPlay::PlayAgain:
        if (plat::AudioSource* s = c.source.get()) {
          s->stop();
          s->play();
          ++starts_;
        }
        c.remainingTime = c.lifeTime;
        return;
      case SecondPlay::Loop:
        c.loopWhenFinished = true;
        return;
      case SecondPlay::Skip:
        return;
      case SecondPlay::Overlap:
        break;
    }
  }
  if (free) start(*free, effect);
}

void SFXManagerSO::start(Channel& channel, SoundEffectSO& effect) {
  plat::AudioSource* source = channel.source.get();
  // An effect without clips, or a channel whose source went with its object, stays silent
  // rather than holding the channel for nothing.
  if (!source || effect.audioClips.empty()) return;
  const int pick = random_.range(0, static_cast<int>(effect.audioClips.size()));
  source->setClip(effect.audioClips[static_cast<size_t>(pick)]);
  source->setPitch(random_.range(effect.minimumPitch, effect.maximumPitch));
  source->setVolume(random_.range(effect.minimumVolume, effect.maximumVolume) * volumeScale_);
  source->setLoop(false);
  if (source->play()) ++starts_;
  channel.effect.reset(&effect);
  channel.lifeTime = effect.time;
  channel.remainingTime = effect.time;
  channel.loopForEver = effect.loopUntilCanceled;
  channel.loopWhenFinished = false;
  if (startListener_) startListener_(effect);
}

void SFXManagerSO::restart(Channel& channel) {
  channel.loopWhenFinished = false;
  channel.remainingTime = channel.lifeTime;
  if (plat::AudioSource* s = channel.source.get())
    if (s->play()) ++starts_;
}

void SFXManagerSO::release(Channel& channel) {
  channel.effect.reset();
  channel.remainingTime = 0.0f;
  channel.loopForEver = false;
  channel.loopWhenFinished = false;
}

void SFXManagerSO::move(float deltaTime) {
  for (Channel& c : channels_) {
    if (!c.playing()) continue;
    c.remainingTime -= deltaTime;
    if (c.remainingTime > 0.0f) continue;
    // An effect destroyed mid-play has nobody left to loop for.
    if ((c.loopWhenFinished || c.loopForEver) && c.effect && c.lifeTime > 0.0f)
      restart(c);
    else
      release(c);
  }
}

void SFXManagerSO::cancel(SoundEffectSO& effect) {
  for (Channel& c : channels_) {
    if (!c.playing() || c.effect.get() != &effect) continue;
    if (plat::AudioSource* s = c.source.get()) s->stop();
    release(c);
    return;
  }
}

void SFXManagerSO::cancelAll() {
  for (Channel& c : channels_) {
    if (!c.playing()) continue;
    if (plat::AudioSource* s = c.source.get()) s->stop();
    release(c);
  }
}

}  // namespace bakery
