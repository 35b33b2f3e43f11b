#pragma once

#include <array>

#include <glm/glm.hpp>

#include "platform/base/Bounds.h"
#include "platform/base/Plane.h"

namespace plat {

// The six planes of a camera's view volume, normals pointing inwards, in the order left,
// right, bottom, top, near, far.
class Frustum {
 public:
  Frustum() = default;
  // From projection * view, with OpenGL clip space (-w <= x, y, z <= w).
  explicit Frustum(const glm::mat4& viewProjection);

  const std::array<Plane, 6>& planes() const { return planes_; }
  // True when the box is inside or crosses the volume. Conservative near the edges: a box
  // just off a corner may count as visible, never the other way round.
  bool intersects(const Bounds& box) const;
  bool contains(const glm::vec3& point) const;

 private:
  std::array<Plane, 6> planes_{};
};

}  // namespace plat
