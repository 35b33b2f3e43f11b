#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace plat {

class Mixer;

struct AudioDeviceConfig {
  int sampleRate = 48000;  // asked for; the device may give 44100 or another rate
  int bufferFrames = 512;  // about 10 ms
  bool silent = false;     // no device at all: headless runs at full speed need none
};

// The SDL audio output: stereo float, pulling samples from a mixer on SDL's audio thread. When
// there is no sound device (no driver, or it fails to open), it is a silent device instead,
// never an error: pump() then advances the mixer by game time so voices still finish. Output
// nobody hears (the silent device, SDL's dummy driver) only moves the voices on, unmixed.
class AudioDevice {
 public:
  using LogFn = std::function<void(std::string_view)>;

  explicit AudioDevice(AudioDeviceConfig config = {}, LogFn log = {});
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  bool silent() const { return device_ == 0; }
  int sampleRate() const { return rate_; }
  const std::string& driver() const { return driver_; }
  // False when the output goes nowhere: the mixer then keeps time without mixing.
  bool heard() const { return heard_; }

  // Starts pulling from the mixer (nullptr detaches: the device plays silence). When this
  // returns, the audio thread no longer touches a previously attached mixer.
  void attach(Mixer* mixer);
  // Holds the output (the app going to the background) without forgetting the mixer.
  void setPaused(bool paused);
  bool paused() const { return paused_; }
  // Silent device only: moves the mixer's voices on by `seconds`. A no-op otherwise.
  void pump(double seconds);

 private:
  static void callback(void* self, uint8_t* stream, int bytes);

  uint32_t device_ = 0;  // SDL_AudioDeviceID, 0 when silent
  bool subsystem_ = false;
  int rate_;
  std::string driver_ = "silent";
  Mixer* mixer_ = nullptr;  // guarded by the SDL device lock
  bool heard_ = false;
  double owed_ = 0.0;  // frames the silent device still has to advance
  bool paused_ = false;
};

}  // namespace plat
