#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

namespace plat {

void CapsuleCollider::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
  height_ = height;
  shapeChanged();
}

void CapsuleCollider::setAxis(int axis) {
  axis_ = std::clamp(axis, 0, 2);
  shapeChanged();
}

void CapsuleCollider::setCenter(const glm::vec3& center) {
  center_ = center;
  shapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::makeShape(const glm::vec3& scale) const {
  const glm::vec3 s = glm::abs(scale);
  const int axis = std::clamp(axis_, 0, 2);
  const float across = axis == 0   ? std::max(s.y, s.z)
                       : axis == 1 ? std::max(s.x, s.z)
                                   : std::max(s.x, s.y);
  const float r = std::abs(radius_) * across;
  const float h = std::abs(height_) * s[axis];
  const float straight = std::max(0.0f, h - 2.0f * r);
  if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, straight);
  if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, straight);
  return std::make_unique<btCapsuleShape>(r, straight);
}

}  // namespace plat
