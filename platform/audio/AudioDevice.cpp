#include "platform/audio/AudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/audio/Mixer.h"

namespace plat {

namespace {

// The silent device moves voices on in slices of this many frames, as a sound card would.
constexpr int kSliceFrames = 1024;

}  // namespace

AudioDevice::AudioDevice(AudioDeviceConfig config, LogFn log) : rate_(config.sampleRate) {
  if (rate_ <= 0) rate_ = 48000;
  auto note = [&](const std::string& text) {
    if (log)
      log(text);
    else
      SDL_LogInfo(SDL_LOG_CATEGORY_AUDIO, "%s", text.c_str());
  };

  if (config.silent) {
    note("audio: silent by request");
    return;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    note(std::string("audio: no sound driver (") + SDL_GetError() + "), running silent");
    return;
  }
  subsystem_ = true;

  SDL_AudioSpec want{};
  want.freq = rate_;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = static_cast<Uint16>(std::clamp(config.bufferFrames, 64, 8192));
  want.callback = &AudioDevice::callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // Only the rate may change: SDL converts any other format for us.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    note(std::string("audio: cannot open a sound device (") + SDL_GetError() + "), running silent");
    return;
  }
  rate_ = have.freq;
  if (const char* name = SDL_GetCurrentAudioDriver()) driver_ = name;
  // The dummy driver throws its buffers away: keep the voices' time, skip the mixing.
  heard_ = driver_ != "dummy";
  note("audio: " + driver_ + " device at " + std::to_string(rate_) + " Hz, " +
       std::to_string(have.samples) + " frames a buffer");
}

AudioDevice::~AudioDevice() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);  // waits for the callback to return
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::attach(Mixer* mixer) {
  if (device_ == 0) {
    mixer_ = mixer;
    owed_ = 0.0;
    return;
  }
  SDL_LockAudioDevice(device_);
  mixer_ = mixer;
  SDL_UnlockAudioDevice(device_);
  SDL_PauseAudioDevice(device_, mixer && !paused_ ? 0 : 1);
}

void AudioDevice::setPaused(bool paused) {
  paused_ = paused;
  if (device_ != 0) SDL_PauseAudioDevice(device_, mixer_ && !paused_ ? 0 : 1);
}

void AudioDevice::pump(double seconds) {
  if (device_ != 0 || !mixer_ || paused_ || !(seconds > 0.0)) return;
  owed_ += seconds * rate_;
  while (owed_ >= 1.0) {
    const int frames = static_cast<int>(std::min<double>(owed_, kSliceFrames));
    mixer_->advance(frames);
    owed_ -= frames;
  }
}

void AudioDevice::callback(void* self, uint8_t* stream, int bytes) {
  auto* device = static_cast<AudioDevice*>(self);
  const int frames = bytes / static_cast<int>(2 * sizeof(float));
  if (device->mixer_ && device->heard_) {
    device->mixer_->render(reinterpret_cast<float*>(stream), frames);
    return;
  }
  std::memset(stream, 0, static_cast<std::size_t>(bytes));
  if (device->mixer_) device->mixer_->advance(frames);
}

}  // namespace plat
