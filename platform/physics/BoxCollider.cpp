#include "platform/physics/BoxCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

namespace plat {

void BoxCollider::setSize(const glm::vec3& size) {
  size_ = size;
  shapeChanged();
}

void BoxCollider::setCenter(const glm::vec3& center) {
  center_ = center;
  shapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::makeShape(const glm::vec3& scale) const {
  const glm::vec3 half = glm::abs(size_ * scale) * 0.5f;
  auto box = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
  // Bullet keeps the margin inside the box; thin boxes (pan bottoms, tags) need a thin one.
  const float thinnest = std::min({half.x, half.y, half.z});
  box->setMargin(std::clamp(thinnest * 0.2f, 0.001f, 0.04f));
  return box;
}

}  // namespace plat
