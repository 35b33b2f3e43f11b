#pragma once

#include "platform/physics/Collider.h"

namespace plat {

// A box by centre and size in the object's frame.
class BoxCollider : public Collider {
 public:
  BoxCollider() = default;
  explicit BoxCollider(const glm::vec3& size, const glm::vec3& center = glm::vec3(0.0f))
      : size_(size), center_(center) {}

  const glm::vec3& size() const { return size_; }
  void setSize(const glm::vec3& size);
  const glm::vec3& center() const { return center_; }
  void setCenter(const glm::vec3& center);

 protected:
  std::unique_ptr<btCollisionShape> makeShape(const glm::vec3& scale) const override;
  glm::vec3 centerOffset() const override { return center_; }

 private:
  glm::vec3 size_{1.0f};
  glm::vec3 center_{0.0f};
};

}  // namespace plat
