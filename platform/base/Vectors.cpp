#include "platform/base/Vectors.h"

#include <cmath>

namespace plat::math {
namespace {

template <class V>
V normalized(const V& v) {
  const float len2 = glm::dot(v, v);
  // Catches zero, NaN and infinity alike: only a finite, non-tiny length divides.
  if (!(len2 >= kApproxSqrTolerance) || !std::isfinite(len2)) return V(0.0f);
  return v / std::sqrt(len2);
}

}  // namespace

float inverseLerp(float a, float b, float v) {
  if (a == b) return 0.0f;
  return clamp01((v - a) / (b - a));
}

glm::vec2 lerp(const glm::vec2& a, const glm::vec2& b, float t) {
  return a + (b - a) * clamp01(t);
}
glm::vec3 lerp(const glm::vec3& a, const glm::vec3& b, float t) {
  return a + (b - a) * clamp01(t);
}
glm::vec4 lerp(const glm::vec4& a, const glm::vec4& b, float t) {
  return a + (b - a) * clamp01(t);
}
glm::vec2 lerpUnclamped(const glm::vec2& a, const glm::vec2& b, float t) {
  return a + (b - a) * t;
}
glm::vec3 lerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t) {
  return a + (b - a) * t;
}

glm::vec3 lerpComponents(const glm::vec3& a, const glm::vec3& b, const glm::vec3& t) {
  return {lerp(a.x, b.x, t.x), lerp(a.y, b.y, t.y), lerp(a.z, b.z, t.z)};
}

bool isZero(const glm::vec2& v) {
  return glm::dot(v, v) < kApproxSqrTolerance;
}
bool isZero(const glm::vec3& v) {
  return glm::dot(v, v) < kApproxSqrTolerance;
}
bool approxEqual(const glm::vec2& a, const glm::vec2& b) {
  return isZero(a - b);
}
bool approxEqual(const glm::vec3& a, const glm::vec3& b) {
  return isZero(a - b);
}
bool approxEqual(const glm::vec4& a, const glm::vec4& b) {
  const glm::vec4 d = a - b;
  return glm::dot(d, d) < kApproxSqrTolerance;
}

glm::vec2 normalizeSafe(const glm::vec2& v) {
  return normalized(v);
}
glm::vec3 normalizeSafe(const glm::vec3& v) {
  return normalized(v);
}
float sqrMagnitude(const glm::vec3& v) {
  return glm::dot(v, v);
}

float horizontalDistance(const glm::vec3& a, const glm::vec3& b) {
  const float dx = a.x - b.x;
  const float dz = a.z - b.z;
  return std::sqrt(dx * dx + dz * dz);
}

glm::vec3 projectOnPlane(const glm::vec3& v, const glm::vec3& planeNormal) {
  const float n2 = glm::dot(planeNormal, planeNormal);
  if (!(n2 > 1e-20f)) return v;
  return v - planeNormal * (glm::dot(v, planeNormal) / n2);
}

glm::vec2 rotate2D(const glm::vec2& v, float degrees) {
  const float r = degrees * kDegToRad;
  const float c = std::cos(r);
  const float s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

glm::vec3 rotateAboutY(const glm::vec3& v, float degrees) {
  const float r = degrees * kDegToRad;
  const float c = std::cos(r);
  const float s = std::sin(r);
  return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

glm::vec3 bezier(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, float t) {
  return lerp(lerp(p0, p1, t), lerp(p1, p2, t), t);
}

}  // namespace plat::math
