#pragma once

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "platform/base/Bounds.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

class btCollisionObject;
class btCollisionShape;

namespace plat {

class PhysicsWorld;
class Rigidbody;

// A collision volume on a scene object. Solid colliders block bodies and are seen by queries;
// trigger colliders only report overlaps (see PhysicsWorld for the exact rules).
//
// The collider joins the scene's PhysicsWorld while it is active and enabled. A collider on the
// object of a Rigidbody, or below it, belongs to that body (the nearest one up the hierarchy);
// otherwise it is static and follows its object's transform whenever that moves.
// The object's layer filters what it meets and which queries see it.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool isTrigger() const { return trigger_; }
  void setTrigger(bool trigger);

  // The rigid body this collider belongs to, if any.
  Rigidbody* attachedRigidbody() const { return body_.get(); }
  // The object that stands for this collider's body: the attached rigid body's, else its own.
  GameObject& bodyObject() const;

  // The world box of the volume in its object's current pose (also while disabled).
  Bounds bounds() const;

  // True while the world sees this collider (registered, and its body detects collisions).
  bool inPhysics() const;

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

 protected:
  // The volume in the collider's own frame, built for the object's world scale. Colliders
  // with an offset return it from centerOffset().
  virtual std::unique_ptr<btCollisionShape> makeShape(const glm::vec3& scale) const = 0;
  virtual glm::vec3 centerOffset() const { return glm::vec3(0.0f); }
  // Whether the shape is convex, so a dynamic body can carry it.
  virtual bool convex() const { return true; }
  // Call after a change of size or form: the shape is rebuilt before the next query or step.
  void shapeChanged();

 private:
  friend class PhysicsWorld;
  friend class Rigidbody;
  friend class TriggerTracker;

  btCollisionShape* shape() const { return shape_.get(); }
  // The shape needs building again (first use, a change of form, a new world scale).
  bool shapeStale() const;
  // Builds the shape anew; the old one stays alive in retired_ until the world has let go.
  void rebuildShape();

  PhysicsWorld* physics_ = nullptr;  // the scene's, fetched at creation
  PhysicsWorld* world_ = nullptr;    // set while registered there
  Weak<Rigidbody> body_;
  std::unique_ptr<btCollisionShape> shape_;
  std::unique_ptr<btCollisionShape> retired_;
  glm::vec3 shapeScale_{0.0f};
  // Which build of the shape this is; unique over every collider, so a remembered overlap can
  // tell a shape from a later one at the same address.
  uint64_t shapeStamp_ = 0;
  // Own collision object: in the world for static and trigger colliders; for a solid part of a
  // body, a stand-in outside the world used for overlap tests.
  std::unique_ptr<btCollisionObject> object_;
  uint32_t id_ = 0;  // slot in the world, 0 = not registered
  uint64_t syncedVersion_ = ~uint64_t{0};
  int layer_ = -1;
  int childIndex_ = -1;  // place in the body's compound shape
  bool trigger_ = false;
  bool inWorld_ = false;
  bool shapeDirty_ = true;
};

}  // namespace plat
