#pragma once

#include <array>
#include <cstdint>

#include <glm/glm.hpp>

namespace plat {

// A small seedable generator (xoshiro128**, seeded through splitmix64). The same seed gives
// the same numbers on every machine and compiler: no std distributions, whose output is up to
// the standard library.
class Random {
 public:
  using State = std::array<uint32_t, 4>;

  explicit Random(uint64_t seed = 0) { setSeed(seed); }
  void setSeed(uint64_t seed);
  // The whole generator state, to put a sequence aside and take it up again.
  const State& state() const { return s_; }
  // An all-zero state would only ever give zeros; it is replaced by the seed-0 state.
  void setState(const State& s);

  uint32_t nextU32();

  // An int in [a, b). a when a == b; when b < a, in (b, a].
  int range(int a, int b);
  // A float in [a, b], both ends included; the ends may come in either order.
  float range(float a, float b);
  // A float in [0, 1], both ends included.
  float value();
  // A float in [0, 1): never 1.
  float value01Open();

  // A uniform point in the disc of radius 1 / the ball of radius 1.
  glm::vec2 insideUnitCircle();
  glm::vec3 insideUnitSphere();
  // A uniform unit vector.
  glm::vec3 onUnitSphere();

 private:
  State s_{};
};

}  // namespace plat
