#pragma once

#include <glm/glm.hpp>

namespace plat {

class Collider;
class GameObject;
class Rigidbody;

// What a component learns when a solid contact begins: the other side of it.
class Collision {
 public:
  Collision(Collider& collider, GameObject& body, Rigidbody* rigidbody, const glm::vec3& point,
            const glm::vec3& normal, const glm::vec3& relativeVelocity)
      : collider_(&collider),
        body_(&body),
        rigidbody_(rigidbody),
        point_(point),
        normal_(normal),
        relativeVelocity_(relativeVelocity) {}

  // The other collider, and its body's object (the attached rigid body's, else its own).
  Collider& collider() const { return *collider_; }
  GameObject& gameObject() const { return *body_; }
  Rigidbody* rigidbody() const { return rigidbody_; }
  // A contact point in world space, and the contact normal pointing from the other side
  // towards the receiver.
  const glm::vec3& point() const { return point_; }
  const glm::vec3& normal() const { return normal_; }
  // The other side's velocity minus the receiver's.
  const glm::vec3& relativeVelocity() const { return relativeVelocity_; }

 private:
  Collider* collider_;
  GameObject* body_;
  Rigidbody* rigidbody_;
  glm::vec3 point_;
  glm::vec3 normal_;
  glm::vec3 relativeVelocity_;
};

}  // namespace plat
