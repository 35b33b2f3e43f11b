#include "platform/base/Frustum.h"

#include <cmath>

namespace plat {

Frustum::Frustum(const glm::mat4& m) {
  // Rows of the matrix (glm is column-major: m[col][row]).
  auto row = [&m](int r) { return glm::vec4(m[0][r], m[1][r], m[2][r], m[3][r]); };
  const glm::vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
  const glm::vec4 raw[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
  for (int i = 0; i < 6; ++i) {
    const glm::vec3 n(raw[i]);
    const float len = glm::length(n);
    planes_[i] = len > 0.0f ? Plane(n / len, raw[i].w / len) : Plane(n, raw[i].w);
  }
}

bool Frustum::intersects(const Bounds& box) const {
  for (const Plane& p : planes_) {
    // The box's reach along the normal: outside only when even its nearest corner is behind.
    const float reach = std::abs(p.normal.x) * box.extents.x +
                        std::abs(p.normal.y) * box.extents.y + std::abs(p.normal.z) * box.extents.z;
    if (p.signedDistance(box.center) + reach < 0.0f) return false;
  }
  return true;
}

bool Frustum::contains(const glm::vec3& point) const {
  for (const Plane& p : planes_)
    if (p.signedDistance(point) < 0.0f) return false;
  return true;
}

}  // namespace plat
