#pragma once

#include <glm/glm.hpp>

namespace plat::math {

// One tolerance for "equal" and "zero" across the game: two vectors (or colours, as RGBA) are
// equal when the squared length of their difference is below 1e-10, so only rounding noise
// counts as equal. A direction is zero when its squared length is below the same value.
inline constexpr float kApproxSqrTolerance = 1e-10f;
inline constexpr float kDegToRad = 0.017453292f;
inline constexpr float kRadToDeg = 57.29578f;

inline float clamp01(float t) {
  return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
}

// Blends with the factor clamped to [0, 1]; the unclamped forms are for eased values that may
// overshoot on purpose.
inline float lerp(float a, float b, float t) {
  return a + (b - a) * clamp01(t);
}
inline float lerpUnclamped(float a, float b, float t) {
  return a + (b - a) * t;
}
// Where v lies between a and b, clamped to [0, 1]; 0 when a == b.
float inverseLerp(float a, float b, float v);

glm::vec2 lerp(const glm::vec2& a, const glm::vec2& b, float t);
glm::vec3 lerp(const glm::vec3& a, const glm::vec3& b, float t);
glm::vec4 lerp(const glm::vec4& a, const glm::vec4& b, float t);
glm::vec2 lerpUnclamped(const glm::vec2& a, const glm::vec2& b, float t);
glm::vec3 lerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t);
// Each component blended with its own factor, each factor clamped.
glm::vec3 lerpComponents(const glm::vec3& a, const glm::vec3& b, const glm::vec3& t);

bool isZero(const glm::vec2& v);
bool isZero(const glm::vec3& v);
bool approxEqual(const glm::vec2& a, const glm::vec2& b);
bool approxEqual(const glm::vec3& a, const glm::vec3& b);
bool approxEqual(const glm::vec4& a, const glm::vec4& b);

// Unit length, or zero for a zero-length, infinite or NaN vector (never NaN out).
glm::vec2 normalizeSafe(const glm::vec2& v);
glm::vec3 normalizeSafe(const glm::vec3& v);
float sqrMagnitude(const glm::vec3& v);

// Distance on the ground plane: y is ignored.
float horizontalDistance(const glm::vec3& a, const glm::vec3& b);
// v without its part along the plane's normal (the normal need not be unit length; a zero
// normal leaves v as it is).
glm::vec3 projectOnPlane(const glm::vec3& v, const glm::vec3& planeNormal);
// Counter-clockwise by `degrees` in the plane (x right, y up).
glm::vec2 rotate2D(const glm::vec2& v, float degrees);
// About the world vertical by `degrees`; positive turns +z towards +x.
glm::vec3 rotateAboutY(const glm::vec3& v, float degrees);
// Quadratic Bezier from nested clamped lerps: lerp(lerp(p0, p1, t), lerp(p1, p2, t), t).
glm::vec3 bezier(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, float t);

}  // namespace plat::math
