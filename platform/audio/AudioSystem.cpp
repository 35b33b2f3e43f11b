#include "platform/audio/AudioSystem.h"

#include <SDL.h>

#include <algorithm>

#include "platform/audio/SoundBank.h"

namespace plat {

namespace {

AudioDevice::LogFn orSdlLog(AudioDevice::LogFn log) {
  if (log) return log;
  return [](std::string_view line) {
    SDL_LogInfo(SDL_LOG_CATEGORY_AUDIO, "%.*s", static_cast<int>(line.size()), line.data());
  };
}

}  // namespace

AudioSystem::AudioSystem(AudioSystemConfig config, AudioDevice::LogFn log)
    : log_(orSdlLog(std::move(log))),
      device_(std::make_unique<AudioDevice>(config.device, log_)),
      mixer_(std::make_unique<Mixer>(MixerConfig{device_->sampleRate(), config.voices})),
      lent_(mixer_->voiceCount(), false) {
  // Made at the device's rate, so the common case plays without resampling.
  if (config.synthesise) SoundBank::synthesiseAll(clips_, device_->sampleRate());
  device_->attach(mixer_.get());
}

AudioSystem::~AudioSystem() {
  // The audio thread lets go of the mixer before it and the clips die.
  device_->attach(nullptr);
}

int AudioSystem::acquireVoice() {
  for (int v = 0; v < static_cast<int>(lent_.size()); ++v) {
    if (!lent_[v]) {
      lent_[v] = true;
      return v;
    }
  }
  if (!warnedFull_) log_("audio: every voice is taken; a source stays silent");
  warnedFull_ = true;  // once: a busy scene would otherwise say it on every play
  return -1;
}

void AudioSystem::releaseVoice(int voice) {
  if (voice < 0 || voice >= static_cast<int>(lent_.size())) return;
  lent_[voice] = false;
  mixer_->stop(voice);
}

int AudioSystem::freeVoices() const {
  return static_cast<int>(std::count(lent_.begin(), lent_.end(), false));
}

bool AudioSystem::playOneShot(const AudioClip& clip, const PlayParams& params) {
  for (int v = 0; v < static_cast<int>(lent_.size()); ++v) {
    if (!lent_[v] && !mixer_->isPlaying(v)) {
      PlayParams once = params;
      once.loop = false;
      mixer_->play(v, clip, once);
      return true;
    }
  }
  return false;
}

void AudioSystem::playMusic(const AudioClip& clip, float volume, float fadeIn) {
  mixer_->play(mixer_->musicVoice(), clip, {.volume = volume, .loop = true, .fadeIn = fadeIn});
}

void AudioSystem::stopMusic(float fadeOut) {
  mixer_->stop(mixer_->musicVoice(), fadeOut);
}

void AudioSystem::frame(float dt) {
  device_->pump(dt);
}

}  // namespace plat
