#include "platform/base/Bounds.h"

#include <cmath>

namespace plat {

Bounds Bounds::fromMinMax(const glm::vec3& min, const glm::vec3& max) {
  Bounds b;
  b.center = (min + max) * 0.5f;
  b.extents = (max - min) * 0.5f;
  return b;
}

void Bounds::encapsulate(const glm::vec3& point) {
  *this = fromMinMax(glm::min(min(), point), glm::max(max(), point));
}

void Bounds::encapsulate(const Bounds& other) {
  *this = fromMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

bool Bounds::contains(const glm::vec3& p) const {
  const glm::vec3 lo = min();
  const glm::vec3 hi = max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::intersects(const Bounds& o) const {
  const glm::vec3 d = glm::abs(center - o.center);
  const glm::vec3 e = extents + o.extents;
  return d.x <= e.x && d.y <= e.y && d.z <= e.z;
}

Bounds Bounds::transformed(const glm::mat4& m) const {
  // Arvo's method: the new half-size is |M3| times the old one; no corner loop needed.
  Bounds out;
  out.center = glm::vec3(m * glm::vec4(center, 1.0f));
  const glm::mat3 a(m);
  for (int row = 0; row < 3; ++row) {
    out.extents[row] = std::abs(a[0][row]) * extents.x + std::abs(a[1][row]) * extents.y +
                       std::abs(a[2][row]) * extents.z;
  }
  return out;
}

}  // namespace plat
