#include "platform/audio/AudioClip.h"

#include <cmath>
#include <stdexcept>

namespace plat {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), samples_(std::move(samples)) {
  if (sampleRate_ <= 0)
    throw std::invalid_argument("audio clip '" + name_ + "': sample rate must be positive, got " +
                                std::to_string(sampleRate));
}

float AudioClip::duration() const {
  return static_cast<float>(static_cast<double>(samples_.size()) / sampleRate_);
}

float AudioClip::peak() const {
  float p = 0.0f;
  for (float s : samples_) p = std::max(p, std::fabs(s));
  return p;
}

}  // namespace plat
