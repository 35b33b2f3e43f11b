#pragma once

#include "platform/physics/Collider.h"

namespace plat {

// A capsule along one local axis (0 = x, 1 = y, 2 = z). The height is end to end, caps
// included; a height under two radii makes a sphere.
class CapsuleCollider : public Collider {
 public:
  CapsuleCollider() = default;
  CapsuleCollider(float radius, float height, int axis = 1,
                  const glm::vec3& center = glm::vec3(0.0f))
      : radius_(radius), height_(height), axis_(axis), center_(center) {}

  float radius() const { return radius_; }
  void setRadius(float radius);
  float height() const { return height_; }
  void setHeight(float height);
  int axis() const { return axis_; }
  void setAxis(int axis);
  const glm::vec3& center() const { return center_; }
  void setCenter(const glm::vec3& center);

 protected:
  std::unique_ptr<btCollisionShape> makeShape(const glm::vec3& scale) const override;
  glm::vec3 centerOffset() const override { return center_; }

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  int axis_ = 1;
  glm::vec3 center_{0.0f};
};

}  // namespace plat
