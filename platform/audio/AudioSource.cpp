#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/scene/Scene.h"

namespace plat {

void AudioSource::setVolume(float volume) {
  volume_ = Mixer::clampVolume(volume);
  if (isPlaying()) system_->mixer().setVolume(voice_, volume_);
}

void AudioSource::setPitch(float pitch) {
  pitch_ = Mixer::clampPitch(pitch);
  if (isPlaying()) system_->mixer().setPitch(voice_, pitch_);
}

void AudioSource::setPan(float pan) {
  pan_ = Mixer::clampPan(pan);
  if (isPlaying()) system_->mixer().setPan(voice_, pan_);
}

void AudioSource::onCreate() {
  system_ = &need<AudioSystem>();
}

int AudioSource::voice() {
  if (voice_ >= 0) return voice_;
  if (!system_) return -1;  // not created yet
  voice_ = bus_ == AudioBus::Music ? system_->mixer().musicVoice() : system_->acquireVoice();
  return voice_;
}

bool AudioSource::play() {
  return playFor(0.0f);
}

bool AudioSource::playFor(float nominalSeconds) {
  if (!isActiveAndEnabled() || !clip_ || voice() < 0) return false;
  system_->mixer().play(
      voice_, *clip_,
      {.volume = volume_, .pitch = pitch_, .pan = pan_, .loop = loop_, .fadeIn = fadeIn_});
  busyLeft_ = std::isfinite(nominalSeconds) ? std::max(0.0f, nominalSeconds) : 0.0f;
  return true;
}

void AudioSource::stop(float fadeOut) {
  busyLeft_ = 0.0f;
  if (voice_ >= 0) system_->mixer().stop(voice_, fadeOut);
}

bool AudioSource::isPlaying() const {
  return voice_ >= 0 && system_->mixer().isPlaying(voice_);
}

void AudioSource::onDisable() {
  busyLeft_ = 0.0f;
  if (voice_ < 0) return;
  if (bus_ == AudioBus::Music)
    system_->mixer().stop(voice_);
  else
    system_->releaseVoice(voice_);  // stops it too
  voice_ = -1;
}

void AudioSource::onFixedUpdate(float dt) {
  busyLeft_ = std::max(0.0f, busyLeft_ - dt);
}

}  // namespace plat
