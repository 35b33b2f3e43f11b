#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Component.h"

class btCompoundShape;
class btRigidBody;

namespace plat {

class Collider;
class PhysicsWorld;

enum class CollisionDetection { kDiscrete, kContinuous };

// Axes a body may not move or turn on (bit flags; combine with |).
enum class Freeze : uint8_t {
  kNone = 0,
  kPositionX = 1,
  kPositionY = 2,
  kPositionZ = 4,
  kRotationX = 8,
  kRotationY = 16,
  kRotationZ = 32,
  kPositionXZ = 1 | 4,
  kPosition = 1 | 2 | 4,
  kRotation = 8 | 16 | 32,
  kPositionXZAndRotation = 1 | 4 | 8 | 16 | 32,  // only the height stays free
  kAll = 63,
};
constexpr Freeze operator|(Freeze a, Freeze b) {
  return static_cast<Freeze>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr bool frozen(Freeze set, Freeze axis) {
  return (static_cast<uint8_t>(set) & static_cast<uint8_t>(axis)) != 0;
}

// A body the physics world moves: the colliders on its object and below it are its shape.
//
// Dynamic bodies are moved by the solver and write their pose back to the transform after each
// step; kinematic bodies follow their transform (or movePosition) and push dynamic ones without
// being pushed. Setting the transform of any body teleports it before the next query or step,
// keeping its velocity. The centre of mass is the object's origin.
//
// A body that does not detect collisions takes part in no contact, no trigger overlap and no
// query, but is still moved (and falls when it is dynamic).
class Rigidbody : public Component {
 public:
  Rigidbody();
  explicit Rigidbody(float mass);
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void setMass(float mass);

  bool isKinematic() const { return kinematic_; }
  void setKinematic(bool kinematic);

  bool detectCollisions() const { return detectCollisions_; }
  void setDetectCollisions(bool detect);

  CollisionDetection collisionDetection() const { return ccd_; }
  void setCollisionDetection(CollisionDetection mode);

  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool use);

  Freeze constraints() const { return constraints_; }
  void setConstraints(Freeze constraints);

  // World-space linear velocity, and angular velocity in radians per second. Frozen axes read
  // and stay zero.
  glm::vec3 velocity() const;
  void setVelocity(const glm::vec3& v);
  glm::vec3 angularVelocity() const;
  void setAngularVelocity(const glm::vec3& w);

  // The body's world position as physics sees it (where the last step or sync left it).
  glm::vec3 position() const;
  // Moves the body to `p` during the next step (kinematic bodies carry that motion into
  // contacts). The transform reads the new position once that step has run.
  void movePosition(const glm::vec3& p);
  void moveRotation(const glm::quat& q);

  // Puts the body to sleep until something touches it or its velocity is set.
  void sleep();
  void wakeUp();
  bool isSleeping() const;

  // A force for the next step only: the velocity change is force / mass × step.
  void addForce(const glm::vec3& force);
  // Pushes the body away from `center`: the force falls off linearly from full strength at the
  // centre to nothing at `radius` (a radius of 0 or less reaches everywhere at full strength),
  // acts at the point of the body nearest the centre (so pieces also spin) and lasts the next
  // step only.
  void addExplosionForce(float force, const glm::vec3& center, float radius);

  // Damping, as the solver uses it.
  float drag() const { return drag_; }
  void setDrag(float d);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float d);

  // The world that moves this body, while it is enabled in one.
  PhysicsWorld* attachedWorld() const { return world_; }

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  struct Explosion {
    float force;
    glm::vec3 center;
    float radius;
  };
  void applyState();

  PhysicsWorld* physics_ = nullptr;  // the scene's, fetched at creation
  PhysicsWorld* world_ = nullptr;    // set while registered there
  std::unique_ptr<btCompoundShape> compound_;
  std::unique_ptr<btRigidBody> body_;
  std::vector<Collider*> solids_;    // the compound's children, in order
  std::vector<Collider*> triggers_;  // trigger colliders that belong to this body
  std::vector<Explosion> explosions_;
  glm::vec3 pendingForce_{0.0f};
  std::optional<glm::vec3> movePosition_;
  std::optional<glm::quat> moveRotation_;
  glm::vec3 velocity_{0.0f};  // kept while the body is outside a world
  glm::vec3 angularVelocity_{0.0f};
  uint64_t syncedVersion_ = ~uint64_t{0};
  uint64_t stepVersion_ = ~uint64_t{0};  // kinematic: the pose at the last step
  glm::vec3 writtenPosition_{0.0f};      // the pose last written back to the transform
  glm::quat writtenRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  int layer_ = -1;
  float mass_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  Freeze constraints_ = Freeze::kNone;
  CollisionDetection ccd_ = CollisionDetection::kDiscrete;
  bool kinematic_ = false;
  bool detectCollisions_ = true;
  bool useGravity_ = true;
  bool inWorld_ = false;
  bool sleepAsked_ = false;
  bool partsDirty_ = false;   // a part's form changed: rebuild at the next sync
  bool remoteParts_ = false;  // some part sits on another object and may move on its own
};

}  // namespace plat
