#pragma once

#include <glm/glm.hpp>

namespace plat {

// An axis-aligned box by centre and half-size.
struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 extents{0.0f};

  Bounds() = default;
  Bounds(const glm::vec3& c, const glm::vec3& size) : center(c), extents(size * 0.5f) {}
  static Bounds fromMinMax(const glm::vec3& min, const glm::vec3& max);

  glm::vec3 size() const { return extents * 2.0f; }
  glm::vec3 min() const { return center - extents; }
  glm::vec3 max() const { return center + extents; }

  // Grows to hold the point or the box.
  void encapsulate(const glm::vec3& point);
  void encapsulate(const Bounds& other);
  bool contains(const glm::vec3& point) const;
  bool intersects(const Bounds& other) const;
  // The world box of this box after `m` (the box of its eight transformed corners).
  Bounds transformed(const glm::mat4& m) const;
};

}  // namespace plat
