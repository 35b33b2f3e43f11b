#include "platform/base/Rotations.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Vectors.h"

namespace plat::math {

float wrapDegrees(float d) {
  if (!std::isfinite(d)) return 0.0f;
  d = std::fmod(d, 360.0f);
  if (d < 0.0f) d += 360.0f;
  // -tiny + 360 rounds to 360 itself.
  if (d >= 360.0f) d -= 360.0f;
  return d;
}

glm::quat quatFromEuler(const glm::vec3& degrees) {
  const glm::vec3 r = degrees * kDegToRad;
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  return qy * qx * qz;
}

glm::vec3 eulerFromQuat(const glm::quat& q) {
  // R = Ry * Rx * Rz; glm matrices are indexed [column][row], so m[2][1] is R(1,2) = -sin(x).
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
  const float x = std::asin(sx);
  float y;
  float z;
  if (std::abs(sx) < 0.9999995f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {wrapDegrees(x * kRadToDeg), wrapDegrees(y * kRadToDeg), wrapDegrees(z * kRadToDeg)};
}

glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up) {
  const glm::vec3 f = normalizeSafe(forward);
  if (isZero(f)) return glm::quat(1, 0, 0, 0);
  glm::vec3 r = glm::cross(up, f);
  if (glm::dot(r, r) < 1e-12f) {
    // Looking along `up`: any right vector will do, as long as it is the same every time.
    r = glm::cross(glm::vec3(0, 0, 1), f);
    if (glm::dot(r, r) < 1e-12f) r = glm::cross(glm::vec3(0, 1, 0), f);
  }
  r = glm::normalize(r);
  const glm::vec3 u = glm::cross(f, r);
  return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

float yawOf(const glm::vec3& direction) {
  if (direction.x * direction.x + direction.z * direction.z < kApproxSqrTolerance) return 0.0f;
  return wrapDegrees(std::atan2(direction.x, direction.z) * kRadToDeg);
}

glm::quat lerp(const glm::quat& a, const glm::quat& b, float t) {
  t = clamp01(t);
  const glm::quat bb = glm::dot(a, b) < 0.0f ? -b : b;
  return glm::normalize(glm::quat(a.w + (bb.w - a.w) * t, a.x + (bb.x - a.x) * t,
                                  a.y + (bb.y - a.y) * t, a.z + (bb.z - a.z) * t));
}

glm::quat slerp(const glm::quat& a, const glm::quat& b, float t) {
  const glm::quat bb = glm::dot(a, b) < 0.0f ? -b : b;
  return glm::normalize(glm::slerp(a, bb, clamp01(t)));
}

float angleBetween(const glm::quat& a, const glm::quat& b) {
  const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  return 2.0f * std::acos(d) * kRadToDeg;
}

}  // namespace plat::math
