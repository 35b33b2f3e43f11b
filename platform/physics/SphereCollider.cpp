#include "platform/physics/SphereCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

namespace plat {

void SphereCollider::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

void SphereCollider::setCenter(const glm::vec3& center) {
  center_ = center;
  shapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::makeShape(const glm::vec3& scale) const {
  const glm::vec3 s = glm::abs(scale);
  return std::make_unique<btSphereShape>(std::abs(radius_) * std::max({s.x, s.y, s.z}));
}

}  // namespace plat
