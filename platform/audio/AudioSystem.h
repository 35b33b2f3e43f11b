#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/Mixer.h"
#include "platform/scene/LoopSystem.h"

namespace plat {

struct AudioSystemConfig {
  int voices = 32;
  AudioDeviceConfig device;
  bool synthesise = true;  // fill the library with the sound bank at start
};

// The scene's sound: the device, the mixer and the clip library, wired together. Provide it to
// the scene (scene.provide<AudioSystem>(audio)) and add it to the loop; audio sources find it
// there. It must outlive every scene object that plays through it.
class AudioSystem : public LoopSystem {
 public:
  explicit AudioSystem(AudioSystemConfig config = {}, AudioDevice::LogFn log = {});
  ~AudioSystem() override;

  ClipLibrary& clips() { return clips_; }
  const AudioClip* clip(std::string_view name) const { return clips_.find(name); }
  Mixer& mixer() { return *mixer_; }
  AudioDevice& device() { return *device_; }

  // Effect voices are lent to audio sources one each; -1 when every voice is lent.
  int acquireVoice();
  void releaseVoice(int voice);
  int freeVoices() const;

  // A fire-and-forget sound on a voice no source owns and nothing plays; false when none is
  // free (the sound is dropped, as the game's own channel rules do).
  bool playOneShot(const AudioClip& clip, const PlayParams& params = {});

  void playMusic(const AudioClip& clip, float volume = 1.0f, float fadeIn = 0.5f);
  void stopMusic(float fadeOut = 0.3f);
  bool musicPlaying() const { return mixer_->isPlaying(mixer_->musicVoice()); }

  // Going to the background holds the output; voices pick up where they were.
  void setPaused(bool paused) { device_->setPaused(paused); }

  // The silent device is advanced with the frame time, so voices still end.
  void frame(float dt) override;

 private:
  AudioDevice::LogFn log_;
  ClipLibrary clips_;  // outlives the mixer: voices point into it
  std::unique_ptr<AudioDevice> device_;
  std::unique_ptr<Mixer> mixer_;
  std::vector<bool> lent_;
  bool warnedFull_ = false;
};

}  // namespace plat
