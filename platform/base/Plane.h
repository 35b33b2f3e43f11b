#pragma once

#include <glm/glm.hpp>

namespace plat {

// The plane dot(normal, p) + distance = 0; points with a positive value are on its side.
struct Plane {
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  float distance = 0.0f;

  Plane() = default;
  Plane(const glm::vec3& n, float d) : normal(n), distance(d) {}
  // Through `point`, facing `n` (normalised here).
  static Plane fromNormalAndPoint(const glm::vec3& n, const glm::vec3& point);

  float signedDistance(const glm::vec3& p) const { return glm::dot(normal, p) + distance; }
  bool side(const glm::vec3& p) const { return signedDistance(p) > 0.0f; }
};

}  // namespace plat
