#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace plat {

// One partial of a tone: frequency ratio to the fundamental, relative amplitude and how much
// faster than the tone's own decay it dies away (bells lose their high partials first).
struct Partial {
  float ratio = 1.0f;
  float amp = 1.0f;
  float decayScale = 1.0f;
};

// Loudness over a note: a linear attack, an exponential decay (time constant in seconds, 0 for
// none) and a linear release over the last part of the note.
struct Envelope {
  float attack = 0.002f;
  float decay = 0.0f;
  float release = 0.01f;
};

// A mono buffer that notes and noise are added into, then finished into a clip. Oscillators run
// from a sine table with integer phase, so a few seconds of music take milliseconds.
class SynthBuffer {
 public:
  // A wrapping buffer adds what runs past its end to its start: a seamless loop.
  SynthBuffer(int sampleRate, float seconds, bool wrap = false);

  int sampleRate() const { return rate_; }
  std::size_t frames() const { return data_.size(); }
  std::vector<float>& data() { return data_; }

  // A note from `start` lasting `length` seconds; the pitch glides exponentially from `freq` to
  // `freqEnd` (0: no glide).
  void tone(float start, float length, float freq, float amp, const Envelope& env,
            std::span<const Partial> partials, float freqEnd = 0.0f);
  void tone(float start, float length, float freq, float amp, const Envelope& env,
            std::initializer_list<Partial> partials = {{1.0f, 1.0f, 1.0f}}, float freqEnd = 0.0f) {
    tone(start, length, freq, amp, env, std::span<const Partial>(partials.begin(), partials.size()),
         freqEnd);
  }

  // Band-passed white noise whose centre glides from `lowHz` to `highHz` (state-variable filter).
  void noise(float start, float length, float amp, const Envelope& env, float fromHz, float toHz,
             float q = 1.0f, uint32_t seed = 0x9E3779B9u);

  // A plucked string (Karplus-Strong): bright at the start, mellowing as it rings.
  void pluck(float start, float length, float freq, float amp, float damping = 0.996f,
             uint32_t seed = 0x2545F491u);

  // Removes DC, fades both ends so nothing clicks and scales to the given peak.
  void finish(float peak, float fadeIn = 0.002f, float fadeOut = 0.008f);
  // Scales to the peak only: a loop must not be faded or high-passed at its seam.
  void normalise(float peak);

  AudioClip toClip(std::string name) &&;

  static float midiToHz(float note);

 private:
  void add(std::size_t index, float value);

  int rate_;
  bool wrap_;
  std::vector<float> data_;
};

}  // namespace plat
