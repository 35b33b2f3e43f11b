#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SpscQueue.h"

namespace plat {

struct PlayParams {
  float volume = 1.0f;  // clamped to 0..1
  float pitch = 1.0f;   // playback rate: 2 sounds an octave up and lasts half as long
  float pan = 0.0f;     // -1 left .. 0 centre .. +1 right
  bool loop = false;    // wraps seamlessly until stopped
  float fadeIn = 0.0f;  // seconds
};

// Effects and music have their own volume so the game's two switches never fight.
enum class AudioBus : uint8_t { Effects, Music };

struct MixerConfig {
  int sampleRate = 48000;
  int voices = 32;  // effect voices; the music voice comes on top
};

// Our own small mixer: fixed voices, each playing one clip with pitch by linear-interpolated
// resampling, volume and pan, plus one music voice on its own bus.
//
// Threads: every method but render() and advance() belongs to one thread (the game's main
// thread); those two belong to one other (the audio callback), or to the main thread when no
// device runs. Commands reach them through a lock-free queue; they never allocate or lock. Clips
// must outlive the mixer's use of them (the clip library lives longer than the mixer).
class Mixer {
 public:
  static constexpr int kMaxVoices = 256;
  static constexpr float kMinPitch = 1.0f / 16.0f;
  static constexpr float kMaxPitch = 16.0f;

  // Throws std::invalid_argument for a rate that is not positive or a voice count out of
  // 1..kMaxVoices.
  explicit Mixer(MixerConfig config = {});
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  int sampleRate() const { return sampleRate_; }
  int voiceCount() const { return voices_; }
  int musicVoice() const { return voices_; }  // the extra voice on the music bus

  // Main thread. A voice out of range, or an empty clip, is ignored.
  void play(int voice, const AudioClip& clip, const PlayParams& params = {});
  void stop(int voice, float fadeOut = 0.0f);
  void stopAll();
  void setVolume(int voice, float volume);
  void setPitch(int voice, float pitch);
  void setPan(int voice, float pan);
  void setBusVolume(AudioBus bus, float volume);
  void setMasterVolume(float volume);

  // True while the voice's clip still sounds: from play() until the audio thread reaches its end
  // (never, for a loop) or until stop(). Lags the audio by at most one buffer.
  bool isPlaying(int voice) const;
  // Commands lost because the queue was full (nothing drained it for a long while).
  std::size_t droppedCommands() const { return dropped_; }

  // Audio thread: applies queued commands, then writes `frames` interleaved stereo frames
  // (L, R) to `out`, overwriting it. Output is linear up to 0.75, then softly limited so it
  // stays within -1..1.
  void render(float* out, int frames);
  // Audio thread, for an output nobody hears: applies queued commands and moves every play on
  // by `frames` exactly as render() would (same ends, same isPlaying()), without mixing.
  void advance(int frames);

  // Clamps used by every setter; exposed so callers can show what will be heard.
  static float clampVolume(float volume);
  static float clampPitch(float pitch);
  static float clampPan(float pan);

 private:
  enum class Op : uint8_t { Play, Stop, StopAll, Volume, Pitch, Pan, BusVolume, Master };
  struct Command {
    Op op = Op::Stop;
    int16_t voice = 0;
    uint32_t serial = 0;
    const AudioClip* clip = nullptr;
    PlayParams params;
    float value = 0.0f;
  };
  struct Playback {
    const AudioClip* clip = nullptr;
    double pos = 0.0;
    double step = 1.0;
    float pitch = 1.0f;
    float volume = 1.0f;
    float pan = 0.0f;
    bool loop = false;
    bool active = false;
    float gainL = 0.0f, gainR = 0.0f;  // gains reached at the end of the last buffer
    float env = 1.0f, envStep = 0.0f;  // fades: in, out and the short de-click ramp
    bool endsAtSilence = false;        // a fade-out: the play ends when env reaches 0
    uint32_t serial = 0;
  };
  struct Voice {
    Playback main;
    Playback tail;  // the previous play, fading out so a restart or stop never clicks
    AudioBus bus = AudioBus::Effects;
  };

  bool valid(int voice) const { return voice >= 0 && voice <= voices_; }
  bool send(const Command& command);
  void apply(const Command& command);
  void retire(Voice& voice, float seconds);
  void drainCommands();
  // Adds one playback into out (kWrite) or only moves it on; returns false when it ended
  // during this buffer.
  template <bool kWrite>
  bool mix(Playback& p, float busGain, float* out, int frames);
  // Every voice's plays; false when none was sounding.
  template <bool kWrite>
  bool mixVoices(float* out, int frames);
  void updateStep(Playback& p) const;

  int sampleRate_;
  int voices_;
  std::vector<Voice> voiceState_;  // audio-thread side, voices_ + 1 entries
  float busGain_[2] = {1.0f, 1.0f};
  float master_ = 1.0f;
  int declickFrames_;

  // Main-thread side of each voice.
  std::vector<uint32_t> playingSerial_;  // 0 when stopped
  uint32_t nextSerial_ = 1;
  std::size_t dropped_ = 0;

  // Written by the audio thread when a play reaches its end.
  std::unique_ptr<std::atomic<uint32_t>[]> finished_;
  SpscQueue<Command, 1024> queue_;
};

}  // namespace plat
