#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/RaycastHit.h"
#include "platform/physics/TriggerTracker.h"
#include "platform/scene/LoopSystem.h"

class btCollisionObject;
class btVector3;

namespace plat {

class Collider;
class Rigidbody;
class Scene;

// The scene's physics, on Bullet. Register it with the loop (loop.addSystem(world)); it offers
// itself as the scene's PhysicsWorld service for as long as it lives, and takes in the colliders
// and bodies already enabled when it is made.
//
// Each fixed step: pending moves and forces are applied, every moved transform is synced into
// physics (teleports included), the solver runs one step of `dt`, dynamic bodies write their
// pose back, then solid contact-begin notifications (onCollisionEnter) and trigger
// notifications are delivered. Queries sync moved transforms first, so an object moved a
// moment ago is found where it now is.
//
// Triggers (see TriggerTracker for the order and merging):
//   - a pair is reported when at least one of the two colliders is a trigger and at least one
//     belongs to a rigid body of any kind (dynamic, kinematic, sleeping, frozen); two colliders
//     of one body never pair; static-only pairs are never reported;
//   - the overlap is tested every step, so bodies that stand still or sleep keep their stay;
//   - a disabled collider, a deactivated object and a body that stops detecting collisions
//     end their overlaps at once: one exit per side, before the collider goes;
//   - an object asked to be destroyed is out of physics from that moment (no more stays, not
//     seen by queries); its exits come with the next step, or with the destruction if that
//     comes first, exactly once either way;
//   - a teleported body is seen where it lands at the next step: exits from what it left,
//     enters into what it reached, in that order;
//   - switching a collider between trigger and solid, or changing a layer, takes effect at the
//     next step (an overlap that stays valid, e.g. against another trigger, carries on).
// Layers: solid contacts use the layer of the body's object (of the collider's own object for
// static colliders), triggers and queries the layer of each collider's own object; the layer
// collision matrix filters contacts and triggers, the layer mask filters queries.
class PhysicsWorld : public LoopSystem {
 public:
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void fixedStep(float dt) override;

  Scene& scene() const { return scene_; }

  glm::vec3 gravity() const { return gravity_; }
  void setGravity(const glm::vec3& g);

  // The layer collision matrix (symmetric; everything collides at first).
  void setLayerCollision(int a, int b, bool collide);
  bool layersCollide(int a, int b) const;

  // The nearest solid collider along the ray. The direction need not be normalised; a zero
  // direction hits nothing. An infinite or huge length is cut to kMaxRayLength.
  static constexpr float kMaxRayLength = 1.0e5f;
  std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction,
                                    float maxDistance = std::numeric_limits<float>::infinity(),
                                    uint32_t layerMask = kAllLayers,
                                    QueryTriggers triggers = QueryTriggers::kIgnore);
  // Colliders touching the sphere, written into `out`; returns how many were written (at most
  // out.size()).
  size_t overlapSphere(const glm::vec3& center, float radius, std::span<Collider*> out,
                       uint32_t layerMask = kAllLayers,
                       QueryTriggers triggers = QueryTriggers::kIgnore);
  bool checkSphere(const glm::vec3& center, float radius, uint32_t layerMask = kAllLayers,
                   QueryTriggers triggers = QueryTriggers::kIgnore);

  // Pushes every moved transform into physics now (queries and steps do it themselves).
  void syncTransforms();

  size_t colliderCount() const;
  size_t bodyCount() const { return bodies_.size(); }
  size_t triggerContactCount() const { return triggers_.contactCount(); }

 private:
  friend class Collider;
  friend class Rigidbody;
  struct Bullet;

  // Registration, called by the components.
  void addCollider(Collider& c);
  void removeCollider(Collider& c);
  void addBody(Rigidbody& b);
  void removeBody(Rigidbody& b);
  void colliderShapeChanged(Collider& c);
  void colliderTriggerChanged(Collider& c);
  void bodyFiltersChanged(Rigidbody& b);
  void bodyTypeChanged(Rigidbody& b);

  void attach(Collider& c, Rigidbody* body);
  void detach(Collider& c);
  void insertObject(Collider& c);
  void removeObject(Collider& c);
  void insertBody(Rigidbody& b);
  void removeBodyObject(Rigidbody& b);
  void rebuildCompound(Rigidbody& b);
  void reinsert(Rigidbody& b);
  void syncQueries();
  void syncCollider(Collider& c, bool force);
  void syncBody(Rigidbody& b, bool force);
  // Nothing to do for it since the last sync: the common case, asked before every query.
  static bool inSync(const Rigidbody& b);
  static bool inSync(const Collider& c);
  void syncChildProxies(Rigidbody& b);
  void applyPendingMotion(float dt);
  void restStillKinematics();
  void writeBack();
  void findTriggerOverlaps(std::vector<TriggerTracker::Key>& out);
  void reportContacts();
  bool testOverlap(btCollisionObject& a, btCollisionObject& b) const;
  bool participates(const Collider& c) const;
  Collider* colliderOf(const btCollisionObject* o, int childIndex) const;
  void dropTriggers(Collider& c);
  void wakeBodiesIn(const btVector3& lo, const btVector3& hi);

  Scene& scene_;
  std::unique_ptr<Bullet> bt_;
  glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
  std::array<uint32_t, 32> layerMatrix_;
  std::vector<Collider*> colliders_;  // by id; slot 0 stays empty
  std::vector<uint32_t> freeIds_;
  std::vector<Collider*> triggerList_;
  std::vector<Rigidbody*> bodies_;
  TriggerTracker triggers_;
  std::vector<TriggerTracker::Key> overlapScratch_;
  // The exact trigger tests of the last step, sorted by pair: a pair whose two shapes and poses
  // are unchanged (the ground, what stands or sleeps) keeps its answer without a new test.
  struct Overlap {
    uint64_t pair;
    uint64_t stampA, stampB;
    float poseA[12], poseB[12];
    bool hit;
  };
  std::vector<Overlap> overlaps_, overlapsNext_;
  std::vector<uint64_t> touching_;  // solid pairs in contact after the last step, sorted
  float lastDt_ = 0.02f;
  // Lets a query skip the sync when nothing moved since the last one.
  uint64_t syncedPoseVersion_ = 0;
  bool structureDirty_ = true;  // a shape changed, or something joined: the next query syncs
};

}  // namespace plat
