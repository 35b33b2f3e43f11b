#include "platform/base/Plane.h"

#include "platform/base/Vectors.h"

namespace plat {

Plane Plane::fromNormalAndPoint(const glm::vec3& n, const glm::vec3& point) {
  const glm::vec3 u = math::normalizeSafe(n);
  return {u, -glm::dot(u, point)};
}

}  // namespace plat
