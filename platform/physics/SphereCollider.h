#pragma once

#include "platform/physics/Collider.h"

namespace plat {

// A sphere; under a non-uniform scale the largest axis wins.
class SphereCollider : public Collider {
 public:
  SphereCollider() = default;
  explicit SphereCollider(float radius, const glm::vec3& center = glm::vec3(0.0f))
      : radius_(radius), center_(center) {}

  float radius() const { return radius_; }
  void setRadius(float radius);
  const glm::vec3& center() const { return center_; }
  void setCenter(const glm::vec3& center);

 protected:
  std::unique_ptr<btCollisionShape> makeShape(const glm::vec3& scale) const override;
  glm::vec3 centerOffset() const override { return center_; }

 private:
  float radius_ = 0.5f;
  glm::vec3 center_{0.0f};
};

}  // namespace plat
