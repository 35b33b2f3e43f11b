#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/ShardGeometry.h"

namespace plat {

// Breaks an egg-like shell into curved shards along jittered rings and meridians. The pieces
// tile the shell exactly: neighbours share their edges. The same settings and seed always give
// the same pieces.
class ShellFracture {
 public:
  // Half-sizes: x and z across, y up to the top; the bottom half reaches down bottomRadius.
  glm::vec3 radii{0.5f, 0.65f, 0.5f};
  float bottomRadius = 0.55f;
  float thickness = 0.04f;
  int rings = 4;         // bands from top to bottom, at least 2
  int segments = 6;      // pieces around, at least 3
  int subdivisions = 2;  // quads along each side of a piece, at least 1
  float jitter = 0.35f;  // how far the cracks wander, 0..0.9 of half a band
  uint64_t seed = 1;

  std::vector<ShardGeometry> build() const;
};

}  // namespace plat
