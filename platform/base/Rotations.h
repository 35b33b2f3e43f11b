#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace plat::math {

// World axes: y up, +z forward, +x right (left-handed); positive yaw turns +z towards +x.
// Euler triples are (pitch x, yaw y, roll z) in degrees, applied roll first, then pitch, then
// yaw: q = qY * qX * qZ, so yaw stays outermost.
glm::quat quatFromEuler(const glm::vec3& degrees);
// The Euler triple of q in the order above, each angle in [0, 360). At gimbal lock (pitch
// +-90) roll is folded into yaw and reads as 0.
glm::vec3 eulerFromQuat(const glm::quat& q);

// Looks along `forward` with `up` as near to up as it can be. A zero or NaN forward gives the
// identity; a forward parallel to `up` keeps a stable, arbitrary roll.
glm::quat lookRotation(const glm::vec3& forward, const glm::vec3& up = {0.0f, 1.0f, 0.0f});

// The heading of a direction in degrees in [0, 360): 0 along +z, 90 along +x. 0 for a vertical
// or zero direction.
float yawOf(const glm::vec3& direction);

// Rotation blends with the factor clamped; both take the short way round.
glm::quat lerp(const glm::quat& a, const glm::quat& b, float t);  // normalised linear blend
glm::quat slerp(const glm::quat& a, const glm::quat& b, float t);
// The angle in degrees between two rotations.
float angleBetween(const glm::quat& a, const glm::quat& b);

// Wraps an angle in degrees into [0, 360).
float wrapDegrees(float degrees);

}  // namespace plat::math
