#include "platform/base/Random.h"

#include <algorithm>
#include <cmath>

// Fused multiply-adds round differently: keep them out so a seed gives the same floats on
// every CPU. GCC in ISO mode never fuses; clang does by default.
#ifdef __clang__
#pragma clang fp contract(off)
#endif

namespace plat {
namespace {

uint64_t splitmix64(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

constexpr uint32_t rotl(uint32_t x, int k) {
  return (x << k) | (x >> (32 - k));
}

}  // namespace

void Random::setSeed(uint64_t seed) {
  const uint64_t a = splitmix64(seed);
  const uint64_t b = splitmix64(seed);
  s_ = {uint32_t(a), uint32_t(a >> 32), uint32_t(b), uint32_t(b >> 32)};
  if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) setSeed(0);
}

void Random::setState(const State& s) {
  if ((s[0] | s[1] | s[2] | s[3]) == 0) {
    setSeed(0);
    return;
  }
  s_ = s;
}

uint32_t Random::nextU32() {
  const uint32_t result = rotl(s_[1] * 5, 7) * 9;
  const uint32_t t = s_[1] << 9;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 11);
  return result;
}

int Random::range(int a, int b) {
  if (a == b) return a;
  const bool up = a < b;
  const uint32_t span = up ? uint32_t(int64_t(b) - a) : uint32_t(int64_t(a) - b);
  // Lemire's multiply-and-reject: unbiased, usually one draw.
  uint64_t m = uint64_t(nextU32()) * span;
  if (uint32_t(m) < span) {
    const uint32_t threshold = uint32_t(-span) % span;
    while (uint32_t(m) < threshold) m = uint64_t(nextU32()) * span;
  }
  const int64_t offset = int64_t(m >> 32);
  return up ? int(a + offset) : int(a - offset);
}

float Random::value() {
  // 2^24 evenly spaced steps from 0 to 1, both included; double keeps the top step exactly 1.
  return float(double(nextU32() >> 8) / 16777215.0);
}

float Random::value01Open() {
  return float(nextU32() >> 8) * (1.0f / 16777216.0f);
}

float Random::range(float a, float b) {
  const float v = value();
  if (v >= 1.0f) return b;
  const float r = a + (b - a) * v;
  return std::clamp(r, std::min(a, b), std::max(a, b));
}

glm::vec2 Random::insideUnitCircle() {
  for (;;) {
    const glm::vec2 p(range(-1.0f, 1.0f), range(-1.0f, 1.0f));
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

glm::vec3 Random::insideUnitSphere() {
  for (;;) {
    const glm::vec3 p(range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f));
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

glm::vec3 Random::onUnitSphere() {
  for (;;) {
    const glm::vec3 p = insideUnitSphere();
    const float len2 = glm::dot(p, p);
    if (len2 > 1e-6f) return p / std::sqrt(len2);
  }
}

}  // namespace plat
