#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"
#include "platform/scene/Component.h"

namespace plat {

class AudioSystem;

// One voice of the mixer on a scene object: a clip with pitch, volume, pan and loop, played and
// stopped by the game. It borrows a voice from the scene's AudioSystem on its first play and
// gives it back when disabled. A music source plays on the mixer's music voice instead.
//
// Besides whether its clip still sounds, a source can be busy for a nominal time: playFor(t)
// keeps busy() true for t seconds of fixed steps, however long the clip is, which is what
// channel rules count.
class AudioSource : public Component {
 public:
  // Music starts with a short fade: a loop's first sample carries the tail of its last bar.
  explicit AudioSource(AudioBus bus = AudioBus::Effects)
      : bus_(bus), fadeIn_(bus == AudioBus::Music ? 0.5f : 0.0f) {}

  // The clip must outlive the source (clips live in the AudioSystem's library).
  void setClip(const AudioClip* clip) { clip_ = clip; }
  const AudioClip* clip() const { return clip_; }
  void setVolume(float volume);  // clamped to 0..1
  float volume() const { return volume_; }
  void setPitch(float pitch);  // clamped to the mixer's range
  float pitch() const { return pitch_; }
  void setPan(float pan);  // -1..1
  float pan() const { return pan_; }
  void setLoop(bool loop) { loop_ = loop; }
  bool loop() const { return loop_; }
  void setFadeIn(float seconds) { fadeIn_ = seconds > 0.0f ? seconds : 0.0f; }
  float fadeIn() const { return fadeIn_; }
  AudioBus bus() const { return bus_; }

  // Plays the clip from its start, cutting a play already under way. False, and nothing
  // happens, when the source is not active and enabled, has no clip, or finds no free voice.
  bool play();
  bool playFor(float nominalSeconds);
  void stop(float fadeOut = 0.0f);

  bool isPlaying() const;
  bool busy() const { return busyLeft_ > 0.0f; }
  float busyRemaining() const { return busyLeft_; }

  void onCreate() override;
  void onDisable() override;
  void onFixedUpdate(float dt) override;

 private:
  int voice();

  AudioBus bus_;
  const AudioClip* clip_ = nullptr;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  float pan_ = 0.0f;
  bool loop_ = false;
  float fadeIn_;
  float busyLeft_ = 0.0f;
  AudioSystem* system_ = nullptr;  // the scene's, fetched at creation
  int voice_ = -1;
};

}  // namespace plat
