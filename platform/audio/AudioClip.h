#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace plat {

// A mono sound held in memory as float samples in -1..1. Immutable once made, so the audio
// thread can read it while the main thread keeps using it.
class AudioClip {
 public:
  AudioClip() = default;
  // Throws std::invalid_argument for a sample rate that is not positive.
  AudioClip(std::string name, int sampleRate, std::vector<float> samples);

  const std::string& name() const { return name_; }
  int sampleRate() const { return sampleRate_; }
  const std::vector<float>& samples() const { return samples_; }
  std::size_t frames() const { return samples_.size(); }
  bool empty() const { return samples_.empty(); }
  float duration() const;  // seconds at pitch 1
  float peak() const;      // largest absolute sample

 private:
  std::string name_;
  int sampleRate_ = 48000;
  std::vector<float> samples_;
};

}  // namespace plat
