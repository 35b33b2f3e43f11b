#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace plat {

// One piece of a broken model as plain arrays, flat shaded: every triangle has its own three
// vertices, wound counter-clockwise seen from the side its normal points to (cross(b − a,
// c − a) runs along the normal). Positions are relative to `center`, the piece's place in the
// model's frame.
struct ShardGeometry {
  glm::vec3 center{0.0f};
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<uint32_t> indices;
};

}  // namespace plat
