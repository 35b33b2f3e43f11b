#include "platform/audio/SynthBuffer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace plat {

namespace {

constexpr int kTableBits = 12;
constexpr int kTableSize = 1 << kTableBits;

const std::array<float, kTableSize + 1>& sineTable() {
  static const auto table = [] {
    std::array<float, kTableSize + 1> t{};
    for (int i = 0; i <= kTableSize; ++i)
      t[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / kTableSize));
    return t;
  }();
  return table;
}

// Phase is a 32-bit fraction of a cycle: wraps for free.
inline float sineAt(const std::array<float, kTableSize + 1>& t, uint32_t phase) {
  const uint32_t idx = phase >> (32 - kTableBits);
  const float frac = static_cast<float>(phase & ((1u << (32 - kTableBits)) - 1)) *
                     (1.0f / static_cast<float>(1u << (32 - kTableBits)));
  return t[idx] + (t[idx + 1] - t[idx]) * frac;
}

inline uint32_t xorshift(uint32_t& s) {
  s ^= s << 13;
  s ^= s >> 17;
  s ^= s << 5;
  return s;
}

inline float whiteNoise(uint32_t& s) {
  return static_cast<float>(xorshift(s)) * (2.0f / 4294967296.0f) - 1.0f;
}

// Gain of the attack and release ramps at time t of a note of the given length.
inline float ramps(const Envelope& env, float t, float length) {
  float g = 1.0f;
  if (env.attack > 0.0f && t < env.attack) g = t / env.attack;
  const float left = length - t;
  if (env.release > 0.0f && left < env.release) g *= std::max(0.0f, left / env.release);
  return g;
}

}  // namespace

float SynthBuffer::midiToHz(float note) {
  return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

SynthBuffer::SynthBuffer(int sampleRate, float seconds, bool wrap)
    : rate_(sampleRate),
      wrap_(wrap),
      data_(static_cast<std::size_t>(std::max(1.0f, std::round(seconds * sampleRate))), 0.0f) {}

void SynthBuffer::add(std::size_t index, float value) {
  if (index < data_.size())
    data_[index] += value;
  else if (wrap_)
    data_[index % data_.size()] += value;
}

void SynthBuffer::tone(float start, float length, float freq, float amp, const Envelope& env,
                       std::span<const Partial> partials, float freqEnd) {
  const auto& table = sineTable();
  const std::size_t n = data_.size();
  const std::size_t first = static_cast<std::size_t>(std::max(0.0f, start) * rate_);
  const std::size_t count = static_cast<std::size_t>(std::max(0.0f, length) * rate_);
  if (count == 0 || !(freq > 0.0f) || (first >= n && !wrap_)) return;
  const bool glides = freqEnd > 0.0f && freqEnd != freq;
  const double glide = glides ? std::pow(freqEnd / freq, 1.0 / static_cast<double>(count)) : 1.0;
  const float dt = 1.0f / rate_;
  constexpr double kCycle = 4294967296.0;  // one turn of the 32-bit phase

  // Attack and release ramps as sample ranges, so the loop does no division.
  const std::size_t attackEnd = std::min(count, static_cast<std::size_t>(env.attack * rate_));
  const std::size_t releaseLen = std::min(count, static_cast<std::size_t>(env.release * rate_));
  const std::size_t releaseStart = count - releaseLen;
  const float attackStep = attackEnd > 0 ? 1.0f / static_cast<float>(attackEnd) : 0.0f;
  const float releaseStep = releaseLen > 0 ? 1.0f / static_cast<float>(releaseLen) : 0.0f;
  float* d = data_.data();

  for (const Partial& p : partials) {
    const double f = static_cast<double>(freq) * p.ratio;
    if (f >= 0.45 * rate_ || p.amp == 0.0f) continue;
    double inc = f / rate_ * kCycle;
    uint32_t inc32 = static_cast<uint32_t>(inc);
    uint32_t phase = 0;
    // Exponential decay as a running product: one multiply a sample.
    const float tau = env.decay > 0.0f ? env.decay / p.decayScale : 0.0f;
    const float fall = tau > 0.0f ? std::exp(-dt / tau) : 1.0f;
    float level = amp * p.amp;
    std::size_t at = first;
    for (std::size_t i = 0; i < count; ++i, ++at) {
      if (at >= n) {
        if (!wrap_) break;
        at -= n;
      }
      float g = level;
      if (i < attackEnd)
        g *= static_cast<float>(i) * attackStep;
      else if (i >= releaseStart)
        g *= static_cast<float>(count - i) * releaseStep;
      d[at] += sineAt(table, phase) * g;
      phase += inc32;
      level *= fall;
      if (level < 1e-5f) break;  // below hearing after normalising
      if (glides) {
        inc *= glide;
        if (inc >= 0.45 * kCycle) break;  // a glide past Nyquist would alias
        inc32 = static_cast<uint32_t>(inc);
      }
    }
  }
}

void SynthBuffer::noise(float start, float length, float amp, const Envelope& env, float fromHz,
                        float toHz, float q, uint32_t seed) {
  const std::size_t first = static_cast<std::size_t>(std::max(0.0f, start) * rate_);
  const std::size_t count = static_cast<std::size_t>(length * rate_);
  const float dt = 1.0f / rate_;
  const float fall = env.decay > 0.0f ? std::exp(-dt / env.decay) : 1.0f;
  const float damp = 1.0f / std::max(0.5f, q);
  uint32_t s = seed ? seed : 1u;
  float low = 0.0f, band = 0.0f, level = amp;
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) * dt;
    const float u = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
    const float hz = std::min(fromHz * std::pow(toHz / fromHz, u), rate_ / 6.0f);  // stays stable
    const float f = 2.0f * std::sin(std::numbers::pi_v<float> * hz / rate_);
    const float in = whiteNoise(s);
    low += f * band;
    const float high = in - low - damp * band;
    band += f * high;
    add(first + i, band * level * ramps(env, t, length));
    level *= fall;
  }
}

void SynthBuffer::pluck(float start, float length, float freq, float amp, float damping,
                        uint32_t seed) {
  const int period = std::max(2, static_cast<int>(std::round(rate_ / freq)));
  std::vector<float> line(period);
  uint32_t s = seed ? seed : 1u;
  for (float& v : line) v = whiteNoise(s);
  const std::size_t first = static_cast<std::size_t>(std::max(0.0f, start) * rate_);
  const std::size_t count = static_cast<std::size_t>(length * rate_);
  Envelope env{0.001f, 0.0f, std::min(0.03f, length * 0.3f)};
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t k = i % period;
    const float out = line[k];
    line[k] = damping * 0.5f * (out + line[(k + 1) % period]);
    add(first + i, out * amp * ramps(env, static_cast<float>(i) / rate_, length));
  }
}

void SynthBuffer::finish(float peak, float fadeIn, float fadeOut) {
  // One-pole DC blocker, about 20 Hz: removes the offset a gliding or decaying tone leaves.
  const float r = 1.0f - 2.0f * std::numbers::pi_v<float> * 20.0f / rate_;
  float prevIn = 0.0f, prevOut = 0.0f;
  for (float& v : data_) {
    const float out = v - prevIn + r * prevOut;
    prevIn = v;
    prevOut = out;
    v = out;
  }
  const std::size_t n = data_.size();
  const std::size_t in = std::min(n, static_cast<std::size_t>(fadeIn * rate_));
  const std::size_t out = std::min(n, static_cast<std::size_t>(fadeOut * rate_));
  for (std::size_t i = 0; i < in; ++i) data_[i] *= static_cast<float>(i) / in;
  for (std::size_t i = 0; i < out; ++i) data_[n - 1 - i] *= static_cast<float>(i) / out;
  normalise(peak);
}

void SynthBuffer::normalise(float peak) {
  float top = 0.0f;
  for (float v : data_) top = std::max(top, std::fabs(v));
  if (top <= 0.0f) return;
  const float k = peak / top;
  for (float& v : data_) v *= k;
}

AudioClip SynthBuffer::toClip(std::string name) && {
  return AudioClip(std::move(name), rate_, std::move(data_));
}

}  // namespace plat
