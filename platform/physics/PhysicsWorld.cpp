#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeOverlap.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace plat {
namespace {

// What a Bullet object's user pointer stands for.
constexpr int kKindCollider = 1;
constexpr int kKindBody = 2;
// Contact points this close still count as touching (Bullet keeps points a little apart).
constexpr float kTouchDistance = 0.01f;

btVector3 toBt(const glm::vec3& v) {
  return btVector3(v.x, v.y, v.z);
}
btQuaternion toBt(const glm::quat& q) {
  return btQuaternion(q.x, q.y, q.z, q.w);
}
glm::vec3 toGlm(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
glm::quat toGlm(const btQuaternion& q) {
  return glm::quat(q.w(), q.x(), q.y(), q.z());
}

Collider* asCollider(const btCollisionObject* o) {
  return o && o->getUserIndex2() == kKindCollider ? static_cast<Collider*>(o->getUserPointer())
                                                  : nullptr;
}
Rigidbody* asBody(const btCollisionObject* o) {
  return o && o->getUserIndex2() == kKindBody ? static_cast<Rigidbody*>(o->getUserPointer())
                                              : nullptr;
}

// Pairs only what the layer matrix lets meet; triggers never reach the solver.
struct LayerFilter : btOverlapFilterCallback {
  const std::array<uint32_t, 32>* matrix = nullptr;
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
      return false;
    auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
    auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
    const int la = a->getUserIndex() & 31;
    const int lb = b->getUserIndex() & 31;
    return ((*matrix)[static_cast<size_t>(la)] >> lb) & 1u;
  }
};

// A collision object's pose as 12 floats (basis rows, then the origin), to compare exactly.
void poseOf(const btCollisionObject& o, float out[12]) {
  const btTransform& t = o.getWorldTransform();
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 3; ++k) out[r * 3 + k] = t.getBasis()[r][k];
  out[9] = t.getOrigin().x();
  out[10] = t.getOrigin().y();
  out[11] = t.getOrigin().z();
}

struct CollectProxies : btBroadphaseAabbCallback {
  std::vector<const btCollisionObject*>* out = nullptr;
  bool process(const btBroadphaseProxy* proxy) override {
    out->push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
};

}  // namespace

struct PhysicsWorld::Bullet {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  LayerFilter filter;
  btSphereShape probeShape{1.0f};
  btCollisionObject probe;
  std::vector<const btCollisionObject*> candidates;
  std::vector<const btCollisionObject*> onBodies;  // proxies of bodies and of their triggers
};

// ---- life -------------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(scene), bt_(std::make_unique<Bullet>()) {
  layerMatrix_.fill(0xffffffffu);
  bt_->filter.matrix = &layerMatrix_;
  bt_->world.getPairCache()->setOverlapFilterCallback(&bt_->filter);
  bt_->world.setGravity(toBt(gravity_));
  // We update the boxes of what we move ourselves; the solver updates the bodies it moves.
  bt_->world.setForceUpdateAllAabbs(false);
  bt_->probe.setCollisionShape(&bt_->probeShape);
  colliders_.push_back(nullptr);
}

PhysicsWorld::~PhysicsWorld() {
  triggers_.clear();
  for (Collider* c : colliders_) {
    if (!c) continue;
    if (c->inWorld_) bt_->world.removeCollisionObject(c->object_.get());
    c->inWorld_ = false;
    c->object_.reset();
    c->world_ = nullptr;
    c->id_ = 0;
    c->body_.reset();
    c->childIndex_ = -1;
  }
  for (Rigidbody* b : bodies_) {
    if (b->inWorld_) bt_->world.removeRigidBody(b->body_.get());
    b->velocity_ = toGlm(b->body_->getLinearVelocity());
    b->angularVelocity_ = toGlm(b->body_->getAngularVelocity());
    b->body_.reset();
    b->compound_.reset();
    b->solids_.clear();
    b->triggers_.clear();
    b->inWorld_ = false;
    b->world_ = nullptr;
  }
}

size_t PhysicsWorld::colliderCount() const {
  return colliders_.size() - 1 - freeIds_.size();
}

void PhysicsWorld::setGravity(const glm::vec3& g) {
  gravity_ = g;
  bt_->world.setGravity(toBt(g));
  for (Rigidbody* b : bodies_) {
    b->applyState();
    b->body_->activate(true);
  }
}

void PhysicsWorld::setLayerCollision(int a, int b, bool collide) {
  a &= 31;
  b &= 31;
  const uint32_t before = layerMatrix_[static_cast<size_t>(a)];
  if (collide) {
    layerMatrix_[static_cast<size_t>(a)] |= 1u << b;
    layerMatrix_[static_cast<size_t>(b)] |= 1u << a;
  } else {
    layerMatrix_[static_cast<size_t>(a)] &= ~(1u << b);
    layerMatrix_[static_cast<size_t>(b)] &= ~(1u << a);
  }
  if (before == layerMatrix_[static_cast<size_t>(a)]) return;
  // Bullet only filters pairs as they form: let every pair form again.
  for (Rigidbody* body : bodies_) reinsert(*body);
}

bool PhysicsWorld::layersCollide(int a, int b) const {
  return (layerMatrix_[static_cast<size_t>(a & 31)] >> (b & 31)) & 1u;
}

// ---- registration -----------------------------------------------------------------------------

namespace {

// The nearest body up the hierarchy that this world knows.
Rigidbody* owningBody(const Collider& c, const PhysicsWorld* world) {
  for (const Transform* t = &c.transform(); t; t = t->parent())
    for (Rigidbody* b : t->gameObject().getComponents<Rigidbody>())
      if (b->isActiveAndEnabled() && b->attachedWorld() == world) return b;
  return nullptr;
}

}  // namespace

void PhysicsWorld::addCollider(Collider& c) {
  if (c.world_) return;
  uint32_t id;
  if (!freeIds_.empty()) {
    id = freeIds_.back();
    freeIds_.pop_back();
    colliders_[id] = &c;
  } else {
    id = static_cast<uint32_t>(colliders_.size());
    colliders_.push_back(&c);
  }
  c.id_ = id;
  c.world_ = this;
  c.object_ = std::make_unique<btCollisionObject>();
  c.object_->setUserPointer(&c);
  c.object_->setUserIndex2(kKindCollider);
  attach(c, owningBody(c, this));
}

void PhysicsWorld::removeCollider(Collider& c) {
  if (c.world_ != this) return;
  detach(c);
  colliders_[c.id_] = nullptr;
  freeIds_.push_back(c.id_);
  c.id_ = 0;
  c.world_ = nullptr;
  c.object_.reset();
}

void PhysicsWorld::attach(Collider& c, Rigidbody* body) {
  c.body_.reset(body);
  c.syncedVersion_ = ~uint64_t{0};
  structureDirty_ = true;
  if (!c.convex()) c.shapeDirty_ = true;  // a body carries the hull, the ground the exact mesh
  if (body && !c.trigger_) {
    body->solids_.push_back(&c);
    rebuildCompound(*body);
    syncChildProxies(*body);
    return;
  }
  if (body) body->triggers_.push_back(&c);
  if (c.trigger_) triggerList_.push_back(&c);
  if (c.shapeStale()) c.rebuildShape();
  c.object_->setCollisionShape(c.shape());
  c.retired_.reset();
  syncCollider(c, true);
  insertObject(c);
}

void PhysicsWorld::detach(Collider& c) {
  dropTriggers(c);
  Rigidbody* body = c.body_.get();
  if (body) {
    auto& solids = body->solids_;
    auto it = std::find(solids.begin(), solids.end(), &c);
    if (it != solids.end()) {
      solids.erase(it);
      c.childIndex_ = -1;
      rebuildCompound(*body);
    }
    auto& trig = body->triggers_;
    trig.erase(std::remove(trig.begin(), trig.end(), &c), trig.end());
  }
  removeObject(c);
  triggerList_.erase(std::remove(triggerList_.begin(), triggerList_.end(), &c), triggerList_.end());
  c.body_.reset();
}

void PhysicsWorld::insertObject(Collider& c) {
  if (c.inWorld_) return;
  c.layer_ = c.gameObject().layer();
  c.object_->setUserIndex(c.layer_);
  int flags = c.object_->getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
  // Triggers sit in the broadphase for our own overlap tests and queries, paired with nothing.
  if (c.trigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  // Kinematic here means "moved by us": Bullet then keeps it out of its own sleeping islands.
  flags |= btCollisionObject::CF_STATIC_OBJECT;
  c.object_->setCollisionFlags(flags);
  const int group = c.trigger_ ? btBroadphaseProxy::SensorTrigger : btBroadphaseProxy::StaticFilter;
  const int mask = c.trigger_ ? 0 : btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
  bt_->world.addCollisionObject(c.object_.get(), group, mask);
  // Asleep, so Bullet skips it against bodies that sleep too; we wake them when it moves.
  c.object_->forceActivationState(ISLAND_SLEEPING);
  c.inWorld_ = true;
}

void PhysicsWorld::removeObject(Collider& c) {
  if (!c.inWorld_) return;
  bt_->world.removeCollisionObject(c.object_.get());
  c.inWorld_ = false;
}

void PhysicsWorld::addBody(Rigidbody& b) {
  if (b.world_) return;
  b.world_ = this;
  bodies_.push_back(&b);
  b.compound_ = std::make_unique<btCompoundShape>(false, 0);
  btRigidBody::btRigidBodyConstructionInfo info(b.mass_, nullptr, b.compound_.get());
  b.body_ = std::make_unique<btRigidBody>(info);
  b.body_->setUserPointer(&b);
  b.body_->setUserIndex2(kKindBody);
  const Transform& t = b.transform();
  b.body_->setWorldTransform(btTransform(toBt(t.rotation()), toBt(t.position())));
  b.body_->setInterpolationWorldTransform(b.body_->getWorldTransform());
  b.syncedVersion_ = t.poseVersion();
  b.writtenPosition_ = t.position();
  b.writtenRotation_ = t.rotation();
  b.layer_ = b.gameObject().layer();
  b.body_->setUserIndex(b.layer_);

  // Colliders below that were static until now join this body.
  for (Collider* c : b.gameObject().getComponentsInChildren<Collider>()) {
    if (c->world_ != this || owningBody(*c, this) != &b) continue;
    detach(*c);
    attach(*c, &b);
  }
  rebuildCompound(b);
  insertBody(b);
  if (!b.kinematic_) {
    b.body_->setLinearVelocity(toBt(b.velocity_));
    b.body_->setAngularVelocity(toBt(b.angularVelocity_));
  }
  if (b.sleepAsked_) b.sleep();
}

void PhysicsWorld::removeBody(Rigidbody& b) {
  if (b.world_ != this) return;
  std::vector<Collider*> mine = b.solids_;
  mine.insert(mine.end(), b.triggers_.begin(), b.triggers_.end());
  for (Collider* c : mine) detach(*c);
  removeBodyObject(b);
  b.velocity_ = toGlm(b.body_->getLinearVelocity());
  b.angularVelocity_ = toGlm(b.body_->getAngularVelocity());
  b.body_.reset();
  b.compound_.reset();
  b.world_ = nullptr;
  bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &b), bodies_.end());
  // Colliders that stay on in the scene fall back to a body further up, or become static.
  for (Collider* c : mine)
    if (c->world_ == this && c->isActiveAndEnabled() && c->gameObject().activeInHierarchy())
      attach(*c, owningBody(*c, this));
}

void PhysicsWorld::insertBody(Rigidbody& b) {
  if (b.inWorld_) return;
  btRigidBody& body = *b.body_;
  int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (b.kinematic_) {
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setMassProps(0, btVector3(0, 0, 0));
  } else {
    btVector3 inertia(0, 0, 0);
    if (b.compound_->getNumChildShapes() > 0) b.compound_->calculateLocalInertia(b.mass_, inertia);
    body.setMassProps(b.mass_, inertia);
  }
  body.setCollisionFlags(flags);
  body.updateInertiaTensor();
  int group = b.kinematic_ ? btBroadphaseProxy::StaticFilter : btBroadphaseProxy::DefaultFilter;
  int mask = b.kinematic_ ? btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter
                          : btBroadphaseProxy::AllFilter;
  if (!b.detectCollisions_) group = mask = 0;
  bt_->world.addRigidBody(&body, group, mask);
  // Forced: Bullet keeps DISABLE_DEACTIVATION against a plain set, so a body that was once
  // kinematic (a good in flight) would never sleep again once it lies still.
  body.forceActivationState(b.kinematic_ ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  body.setDeactivationTime(0);
  b.inWorld_ = true;
  b.applyState();
}

void PhysicsWorld::removeBodyObject(Rigidbody& b) {
  if (!b.inWorld_) return;
  bt_->world.removeRigidBody(b.body_.get());
  b.inWorld_ = false;
}

void PhysicsWorld::reinsert(Rigidbody& b) {
  if (!b.inWorld_) return;
  const bool sleeping = b.isSleeping();
  removeBodyObject(b);
  insertBody(b);
  if (sleeping && !b.kinematic_) b.body_->setActivationState(ISLAND_SLEEPING);
}

void PhysicsWorld::rebuildCompound(Rigidbody& b) {
  const bool wasIn = b.inWorld_;
  const bool sleeping = wasIn && b.isSleeping();
  removeBodyObject(b);
  btCompoundShape& compound = *b.compound_;
  while (compound.getNumChildShapes() > 0)
    compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
  const Transform& bt = b.transform();
  const glm::quat invRot = glm::inverse(bt.rotation());
  for (size_t i = 0; i < b.solids_.size(); ++i) {
    Collider& c = *b.solids_[i];
    if (c.shapeStale()) c.rebuildShape();
    const Transform& ct = c.transform();
    const glm::vec3 localPos = invRot * (ct.transformPoint(c.centerOffset()) - bt.position());
    const glm::quat localRot = invRot * ct.rotation();
    compound.addChildShape(btTransform(toBt(localRot), toBt(localPos)), c.shape());
    c.childIndex_ = static_cast<int>(i);
    c.object_->setCollisionShape(c.shape());
    c.retired_.reset();
    c.syncedVersion_ = ct.poseVersion();
  }
  compound.recalculateLocalAabb();
  b.remoteParts_ = std::any_of(b.solids_.begin(), b.solids_.end(), [&](const Collider* c) {
    return &c->gameObject() != &b.gameObject();
  });
  b.partsDirty_ = false;
  if (wasIn) {
    insertBody(b);
    if (sleeping && !b.kinematic_) b.body_->setActivationState(ISLAND_SLEEPING);
  }
}

void PhysicsWorld::colliderShapeChanged(Collider& c) {
  structureDirty_ = true;
  // Rebuilt at the next sync; nothing holds on to the old shape before then.
  if (Rigidbody* b = c.body_.get()) b->partsDirty_ = true;
}

void PhysicsWorld::colliderTriggerChanged(Collider& c) {
  // Re-link without ending overlaps: the next step decides which of them still hold.
  Rigidbody* body = c.body_.get();
  if (body) {
    auto& solids = body->solids_;
    auto it = std::find(solids.begin(), solids.end(), &c);
    if (it != solids.end()) {
      solids.erase(it);
      c.childIndex_ = -1;
      rebuildCompound(*body);
    }
    auto& trig = body->triggers_;
    trig.erase(std::remove(trig.begin(), trig.end(), &c), trig.end());
  }
  removeObject(c);
  triggerList_.erase(std::remove(triggerList_.begin(), triggerList_.end(), &c), triggerList_.end());
  // A solid pair that now has a trigger in it is no longer a touching contact.
  const uint64_t id = c.id_;
  touching_.erase(
      std::remove_if(touching_.begin(), touching_.end(),
                     [id](uint64_t k) { return (k >> 32) == id || (k & 0xffffffffu) == id; }),
      touching_.end());
  attach(c, body);
}

void PhysicsWorld::bodyFiltersChanged(Rigidbody& b) {
  if (!b.detectCollisions_) {
    std::vector<Collider*> mine = b.solids_;
    mine.insert(mine.end(), b.triggers_.begin(), b.triggers_.end());
    for (Collider* c : mine) dropTriggers(*c);
  }
  reinsert(b);
  // Carried about while it met nothing, it has its pose to catch up before the next query.
  structureDirty_ = true;
}

void PhysicsWorld::bodyTypeChanged(Rigidbody& b) {
  reinsert(b);
}

void PhysicsWorld::dropTriggers(Collider& c) {
  if (c.id_ == 0) return;
  const uint64_t id = c.id_;
  touching_.erase(
      std::remove_if(touching_.begin(), touching_.end(),
                     [id](uint64_t k) { return (k >> 32) == id || (k & 0xffffffffu) == id; }),
      touching_.end());
  triggers_.drop(c, colliders_);
}

bool PhysicsWorld::participates(const Collider& c) const {
  if (c.world_ != this || c.id_ == 0) return false;
  // An object on its way out is out of physics already; its onDisable then finds nothing left.
  if (c.gameObject().destroying()) return false;
  const Rigidbody* b = c.body_.get();
  return !b || b->detectCollisions_;
}

Collider* PhysicsWorld::colliderOf(const btCollisionObject* o, int childIndex) const {
  if (Collider* c = asCollider(o)) return c;
  if (Rigidbody* b = asBody(o)) {
    if (b->solids_.empty()) return nullptr;
    if (childIndex >= 0 && static_cast<size_t>(childIndex) < b->solids_.size())
      return b->solids_[static_cast<size_t>(childIndex)];
    return b->solids_.front();
  }
  return nullptr;
}

// ---- syncing ----------------------------------------------------------------------------------

inline bool PhysicsWorld::inSync(const Rigidbody& b) {
  return b.transform().poseVersion() == b.syncedVersion_ && b.gameObject().layer() == b.layer_ &&
         !b.partsDirty_ && !b.remoteParts_;
}

inline bool PhysicsWorld::inSync(const Collider& c) {
  return c.transform().poseVersion() == c.syncedVersion_ && !c.shapeDirty_ &&
         c.gameObject().layer() == c.layer_;
}

void PhysicsWorld::syncTransforms() {
  // The checks stay in the loop: most objects are in sync or carried (see syncBody), and a
  // call each costs more.
  for (size_t i = 0; i < bodies_.size(); ++i) {
    Rigidbody& b = *bodies_[i];
    if (!inSync(b) && !(b.kinematic_ && !b.detectCollisions_)) syncBody(b, false);
  }
  for (size_t i = 1; i < colliders_.size(); ++i)
    if (Collider* c = colliders_[i]; c && c->inWorld_ && !inSync(*c)) syncCollider(*c, false);
  structureDirty_ = false;
  syncedPoseVersion_ = Transform::latestPoseVersion();
}

void PhysicsWorld::syncQueries() {
  // Probes run in bursts between steps; most of them find the world as the last one left it.
  if (!structureDirty_ && Transform::latestPoseVersion() == syncedPoseVersion_) return;
  syncTransforms();
}

void PhysicsWorld::syncBody(Rigidbody& b, bool force) {
  const Transform& t = b.transform();
  const uint64_t v = t.poseVersion();
  const int layer = b.gameObject().layer();
  if (!force && inSync(b)) return;
  // Carried goods: kinematic and meeting nothing, they go where their carrier goes every step.
  // Their pose in physics waits until they meet things again: the version stays behind, so the
  // first sync after that moves them.
  if (!force && b.kinematic_ && !b.detectCollisions_) return;
  if (layer != b.layer_) {
    b.layer_ = layer;
    b.body_->setUserIndex(layer);
    reinsert(b);
  }
  const bool moved = force || v != b.syncedVersion_;
  if (moved)
    for (Collider* c : b.solids_)
      if (c->transform().lossyScale() != c->shapeScale_) c->shapeDirty_ = true;
  bool rebuild = false;
  for (Collider* c : b.solids_)
    if (!c->shape_ || c->shapeDirty_) rebuild = true;
  b.partsDirty_ = false;

  bool changed = false;
  if (moved) {
    // Moved from outside: a teleport that keeps the velocity.
    btTransform pose(toBt(t.rotation()), toBt(t.position()));
    b.body_->setWorldTransform(pose);
    b.body_->setInterpolationWorldTransform(pose);
    if (!b.kinematic_) b.body_->activate(true);
    b.syncedVersion_ = v;
    b.writtenPosition_ = t.position();
    b.writtenRotation_ = t.rotation();
    changed = true;
  }
  if (rebuild) {
    rebuildCompound(b);
    changed = true;
  } else if (b.remoteParts_) {
    // Parts on other objects may have moved against the body.
    const glm::quat invRot = glm::inverse(t.rotation());
    for (Collider* c : b.solids_) {
      if (&c->gameObject() == &b.gameObject()) continue;
      const Transform& ct = c->transform();
      if (c->syncedVersion_ == ct.poseVersion()) continue;
      c->syncedVersion_ = ct.poseVersion();
      const glm::vec3 localPos = invRot * (ct.transformPoint(c->centerOffset()) - t.position());
      const glm::quat localRot = invRot * ct.rotation();
      const btTransform local(toBt(localRot), toBt(localPos));
      const btTransform& was = b.compound_->getChildTransform(c->childIndex_);
      if ((was.getOrigin() - local.getOrigin()).length2() < 1e-10f &&
          std::abs(std::abs(was.getRotation().dot(local.getRotation())) - 1.0f) < 1e-7f)
        continue;
      b.compound_->updateChildTransform(c->childIndex_, local, true);
      changed = true;
    }
  }
  if (changed) {
    if (b.inWorld_) bt_->world.updateSingleAabb(b.body_.get());
    syncChildProxies(b);
  }
}

void PhysicsWorld::syncChildProxies(Rigidbody& b) {
  const btTransform& pose = b.body_->getWorldTransform();
  for (Collider* c : b.solids_)
    c->object_->setWorldTransform(pose * b.compound_->getChildTransform(c->childIndex_));
}

void PhysicsWorld::syncCollider(Collider& c, bool force) {
  const Transform& t = c.transform();
  const uint64_t v = t.poseVersion();
  const int layer = c.gameObject().layer();
  if (!force && inSync(c)) return;
  if (layer != c.layer_ && c.inWorld_) {
    removeObject(c);
    insertObject(c);
  }
  const bool moved = force || v != c.syncedVersion_;
  if (moved && t.lossyScale() != c.shapeScale_) c.shapeDirty_ = true;
  if (!c.shape_ || c.shapeDirty_) {
    const bool wasIn = c.inWorld_;
    removeObject(c);
    c.rebuildShape();
    c.object_->setCollisionShape(c.shape());
    c.retired_.reset();
    if (wasIn) insertObject(c);
  } else if (!moved) {
    return;
  }
  const bool first = c.syncedVersion_ == ~uint64_t{0};
  c.syncedVersion_ = v;
  btVector3 lo0, hi0;
  if (c.inWorld_) c.object_->getCollisionShape()->getAabb(c.object_->getWorldTransform(), lo0, hi0);
  c.object_->setWorldTransform(
      btTransform(toBt(t.rotation()), toBt(t.transformPoint(c.centerOffset()))));
  if (!c.inWorld_) return;
  bt_->world.updateSingleAabb(c.object_.get());
  // Ground that moves from under resting bodies, or into them, wakes them.
  if (!c.trigger_ && !first) {
    btVector3 lo1, hi1;
    c.object_->getCollisionShape()->getAabb(c.object_->getWorldTransform(), lo1, hi1);
    lo0.setMin(lo1);
    hi0.setMax(hi1);
    wakeBodiesIn(lo0, hi0);
  }
}

void PhysicsWorld::wakeBodiesIn(const btVector3& lo, const btVector3& hi) {
  CollectProxies collect;
  std::vector<const btCollisionObject*> found;
  collect.out = &found;
  bt_->broadphase.aabbTest(lo, hi, collect);
  for (const btCollisionObject* o : found)
    if (Rigidbody* b = asBody(o); b && !b->kinematic_) b->body_->activate(true);
}

// ---- the step ---------------------------------------------------------------------------------

void PhysicsWorld::applyPendingMotion(float dt) {
  for (Rigidbody* b : bodies_) {
    Transform& t = b->transform();
    if (b->movePosition_ || b->moveRotation_) {
      const glm::vec3 from = t.position();
      const glm::vec3 to = b->movePosition_.value_or(from);
      if (b->moveRotation_) t.setRotation(*b->moveRotation_);
      if (b->movePosition_) t.setPosition(to);
      // The solver learns how fast a kinematic body moves, so it pushes what it meets.
      if (b->kinematic_ && dt > 0) b->body_->setLinearVelocity(toBt((to - from) / dt));
      b->movePosition_.reset();
      b->moveRotation_.reset();
    } else if (b->kinematic_) {
      b->body_->setLinearVelocity(btVector3(0, 0, 0));
    }
  }
}

void PhysicsWorld::restStillKinematics() {
  // A kinematic body that has not moved since the last step rests: Bullet then leaves its pairs
  // with what sleeps alone (a unit waiting by a pan of sleeping goods). Moving wakes it, and
  // through it what it touches.
  for (Rigidbody* b : bodies_) {
    if (!b->kinematic_ || !b->inWorld_) continue;
    const uint64_t v = b->transform().poseVersion();
    const int want = v != b->stepVersion_ ? DISABLE_DEACTIVATION : ISLAND_SLEEPING;
    b->stepVersion_ = v;
    if (b->body_->getActivationState() != want) b->body_->forceActivationState(want);
  }
}

void PhysicsWorld::fixedStep(float dt) {
  lastDt_ = dt;
  applyPendingMotion(dt);
  syncTransforms();
  restStillKinematics();

  for (Rigidbody* b : bodies_) {
    btRigidBody& body = *b->body_;
    if (b->kinematic_) {
      b->pendingForce_ = glm::vec3(0.0f);
      b->explosions_.clear();
      continue;
    }
    if (glm::dot(b->pendingForce_, b->pendingForce_) > 0.0f) {
      body.activate(true);
      body.applyCentralForce(toBt(b->pendingForce_));
      b->pendingForce_ = glm::vec3(0.0f);
    }
    for (const Rigidbody::Explosion& e : b->explosions_) {
      btVector3 lo, hi;
      body.getAabb(lo, hi);
      const glm::vec3 com = toGlm(body.getCenterOfMassPosition());
      const glm::vec3 nearest = glm::clamp(e.center, toGlm(lo), toGlm(hi));
      const float dist = glm::length(nearest - e.center);
      if (e.radius > 0.0f && dist > e.radius) continue;
      const float falloff = e.radius > 0.0f ? 1.0f - dist / e.radius : 1.0f;
      glm::vec3 dir = com - e.center;
      const float len = glm::length(dir);
      dir = len > 1e-6f ? dir / len : glm::vec3(0, 1, 0);
      body.activate(true);
      body.applyForce(toBt(dir * (e.force * falloff)), toBt(nearest - com));
    }
    b->explosions_.clear();
  }

  bt_->world.stepSimulation(dt, 0, dt);
  writeBack();
  syncTransforms();
  reportContacts();
  overlapScratch_.clear();
  findTriggerOverlaps(overlapScratch_);
  triggers_.step(overlapScratch_, colliders_);
}

void PhysicsWorld::writeBack() {
  for (Rigidbody* b : bodies_) {
    if (b->kinematic_ || !b->inWorld_) continue;
    btRigidBody& body = *b->body_;
    const btTransform& pose = body.getWorldTransform();
    const glm::vec3 p = toGlm(pose.getOrigin());
    const glm::quat q = toGlm(pose.getRotation());
    if (p == b->writtenPosition_ && q == b->writtenRotation_) continue;
    Transform& t = b->transform();
    t.setPositionAndRotation(p, q);
    b->writtenPosition_ = p;
    b->writtenRotation_ = q;
    b->syncedVersion_ = t.poseVersion();
    bt_->world.updateSingleAabb(&body);
    syncChildProxies(*b);
  }
}

bool PhysicsWorld::testOverlap(btCollisionObject& a, btCollisionObject& b) const {
  return shapesOverlap(a, b);
}

void PhysicsWorld::findTriggerOverlaps(std::vector<TriggerTracker::Key>& out) {
  CollectProxies collect;
  collect.out = &bt_->candidates;
  auto consider = [&](Collider& t, Collider& c) {
    if (&c == &t || !participates(c)) return;
    Rigidbody* tb = t.body_.get();
    Rigidbody* cb = c.body_.get();
    if (!tb && !cb) return;
    if (tb && tb == cb) return;
    // Two triggers find each other: the one with the smaller id speaks for both.
    if (c.trigger_ && c.id_ < t.id_) return;
    if (!layersCollide(t.gameObject().layer(), c.gameObject().layer())) return;
    Overlap o;
    o.pair = uint64_t{t.id_} << 32 | c.id_;
    o.stampA = t.shapeStamp_;
    o.stampB = c.shapeStamp_;
    poseOf(*t.object_, o.poseA);
    poseOf(*c.object_, o.poseB);
    const auto was = std::lower_bound(overlaps_.begin(), overlaps_.end(), o.pair,
                                      [](const Overlap& x, uint64_t p) { return x.pair < p; });
    if (was != overlaps_.end() && was->pair == o.pair && was->stampA == o.stampA &&
        was->stampB == o.stampB && std::equal(o.poseA, o.poseA + 12, was->poseA) &&
        std::equal(o.poseB, o.poseB + 12, was->poseB))
      o.hit = was->hit;
    else
      o.hit = testOverlap(*t.object_, *c.object_);
    overlapsNext_.push_back(o);
    if (o.hit) out.push_back(TriggerTracker::key(t.id_, c.id_));
  };
  overlapsNext_.clear();
  // A trigger on no body meets only what is on one (a pair needs a body): it looks through
  // those few leaves rather than the whole tree, which is mostly the level's ground.
  bt_->onBodies.clear();
  for (Rigidbody* b : bodies_)
    if (b->inWorld_ && b->detectCollisions_ && b->body_->getBroadphaseHandle())
      bt_->onBodies.push_back(b->body_.get());
  for (Collider* c : triggerList_)
    if (c->body_ && c->inWorld_ && c->object_->getBroadphaseHandle())
      bt_->onBodies.push_back(c->object_.get());
  for (size_t i = 0; i < triggerList_.size(); ++i) {
    Collider& t = *triggerList_[i];
    if (!participates(t) || !t.inWorld_) continue;
    const btBroadphaseProxy* proxy = t.object_->getBroadphaseHandle();
    if (!proxy) continue;
    bt_->candidates.clear();
    if (t.body_) {
      bt_->broadphase.aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, collect);
    } else {
      // The test the tree makes at a leaf: its (loose) box against the trigger's own.
      const btDbvtVolume box = btDbvtVolume::FromMM(proxy->m_aabbMin, proxy->m_aabbMax);
      for (const btCollisionObject* o : bt_->onBodies)
        if (Intersect(static_cast<const btDbvtProxy*>(o->getBroadphaseHandle())->leaf->volume, box))
          bt_->candidates.push_back(o);
    }
    for (const btCollisionObject* o : bt_->candidates) {
      if (o == t.object_.get()) continue;
      if (Collider* c = asCollider(o)) {
        consider(t, *c);
      } else if (Rigidbody* b = asBody(o)) {
        if (!b->detectCollisions_) continue;
        for (size_t k = 0; k < b->solids_.size(); ++k) consider(t, *b->solids_[k]);
      }
    }
  }
  std::sort(overlapsNext_.begin(), overlapsNext_.end(),
            [](const Overlap& x, const Overlap& y) { return x.pair < y.pair; });
  overlaps_.swap(overlapsNext_);
}

void PhysicsWorld::reportContacts() {
  struct Begun {
    uint64_t key;
    Weak<Collider> a, b;
    glm::vec3 point, normalOnB;
  };
  std::vector<uint64_t> now;
  std::vector<Begun> begun;
  btDispatcher& d = bt_->dispatcher;
  const int manifolds = d.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    btPersistentManifold* m = d.getManifoldByIndexInternal(i);
    for (int p = 0; p < m->getNumContacts(); ++p) {
      const btManifoldPoint& pt = m->getContactPoint(p);
      if (pt.getDistance() > kTouchDistance) continue;
      Collider* a = colliderOf(m->getBody0(), pt.m_index0);
      Collider* b = colliderOf(m->getBody1(), pt.m_index1);
      if (!a || !b || a == b) break;
      const uint64_t k = TriggerTracker::key(a->id_, b->id_);
      now.push_back(k);
      if (!std::binary_search(touching_.begin(), touching_.end(), k))
        begun.push_back({k, Weak<Collider>(a), Weak<Collider>(b), toGlm(pt.getPositionWorldOnB()),
                         toGlm(pt.m_normalWorldOnB)});
      break;
    }
  }
  std::sort(now.begin(), now.end());
  now.erase(std::unique(now.begin(), now.end()), now.end());
  touching_.swap(now);
  std::sort(begun.begin(), begun.end(),
            [](const Begun& x, const Begun& y) { return x.key < y.key; });
  begun.erase(std::unique(begun.begin(), begun.end(),
                          [](const Begun& x, const Begun& y) { return x.key == y.key; }),
              begun.end());

  auto velocityOf = [](Collider& c) {
    Rigidbody* r = c.attachedRigidbody();
    return r ? r->velocity() : glm::vec3(0.0f);
  };
  auto tell = [&](Collider& self, Collider& other, const glm::vec3& point,
                  const glm::vec3& normal) {
    GameObject* receivers[2] = {&self.bodyObject(), &self.gameObject()};
    const int count = receivers[0] == receivers[1] ? 1 : 2;
    Weak<Collider> selfW(self), otherW(other);
    for (int r = 0; r < count; ++r) {
      Weak<GameObject> receiver(receivers[r]);
      const auto& components = receivers[r]->components();
      for (size_t i = 0; i < components.size(); ++i) {
        if (!receiver.get() || !selfW.get() || !otherW.get()) return;
        Component* c = components[i].get();
        if (!c->enabled()) continue;
        Collision info(other, other.bodyObject(), other.attachedRigidbody(), point, normal,
                       velocityOf(other) - velocityOf(self));
        c->onCollisionEnter(info);
      }
    }
  };
  for (const Begun& e : begun) {
    Collider* a = e.a.get();
    Collider* b = e.b.get();
    if (!a || !b || !participates(*a) || !participates(*b)) continue;
    tell(*a, *b, e.point, e.normalOnB);
    if ((a = e.a.get()) && (b = e.b.get()) && participates(*a) && participates(*b))
      tell(*b, *a, e.point, -e.normalOnB);
  }
}

// ---- queries ----------------------------------------------------------------------------------

namespace {

struct RayCallback : btCollisionWorld::RayResultCallback {
  std::function<Collider*(const btCollisionObject*, int)> resolve;
  std::function<bool(const Collider&)> accept;
  Collider* hit = nullptr;
  btVector3 normal{0, 0, 0};

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (Collider* c = asCollider(o)) return accept(*c);
    if (Rigidbody* b = asBody(o)) return b->detectCollisions();
    return false;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = resolve(r.m_collisionObject, child);
    if (!c || !accept(*c)) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    m_collisionObject = r.m_collisionObject;
    hit = c;
    normal = normalInWorld
                 ? r.m_hitNormalLocal
                 : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    return r.m_hitFraction;
  }
};

}  // namespace

std::optional<RaycastHit> PhysicsWorld::raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, uint32_t layerMask,
                                                QueryTriggers triggers) {
  const float len = glm::length(direction);
  if (!(len > 1e-12f) || !(maxDistance > 0.0f) || !std::isfinite(len)) return std::nullopt;
  const float reach = std::min(maxDistance, kMaxRayLength);
  const glm::vec3 dir = direction / len;
  syncQueries();
  const btVector3 from = toBt(origin), to = toBt(origin + dir * reach);
  RayCallback cb;
  cb.resolve = [this](const btCollisionObject* o, int child) { return colliderOf(o, child); };
  cb.accept = [&](const Collider& c) {
    if (!participates(c)) return false;
    if (c.trigger_ && triggers == QueryTriggers::kIgnore) return false;
    return (layerMask & layerBit(c.gameObject().layer())) != 0;
  };
  bt_->world.rayTest(from, to, cb);
  if (!cb.hit) return std::nullopt;
  RaycastHit hit;
  hit.distance = cb.m_closestHitFraction * reach;
  hit.point = origin + dir * hit.distance;
  hit.normal = glm::normalize(toGlm(cb.normal));
  hit.collider = cb.hit;
  return hit;
}

size_t PhysicsWorld::overlapSphere(const glm::vec3& center, float radius, std::span<Collider*> out,
                                   uint32_t layerMask, QueryTriggers triggers) {
  if (out.empty() || !(radius >= 0.0f)) return 0;
  syncQueries();
  bt_->probeShape.setUnscaledRadius(std::max(radius, 1e-4f));
  bt_->probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(center)));
  const btVector3 r(radius, radius, radius);
  bt_->candidates.clear();
  CollectProxies collect;
  collect.out = &bt_->candidates;
  bt_->broadphase.aabbTest(toBt(center) - r, toBt(center) + r, collect);
  size_t n = 0;
  auto consider = [&](Collider& c) {
    if (n >= out.size() || !participates(c)) return;
    if (c.trigger_ && triggers == QueryTriggers::kIgnore) return;
    if (!(layerMask & layerBit(c.gameObject().layer()))) return;
    if (testOverlap(bt_->probe, *c.object_)) out[n++] = &c;
  };
  // The list is ours alone while we walk it: overlap tests call no handlers.
  const std::vector<const btCollisionObject*> candidates = bt_->candidates;
  for (const btCollisionObject* o : candidates) {
    if (Collider* c = asCollider(o)) {
      consider(*c);
    } else if (Rigidbody* b = asBody(o)) {
      if (!b->detectCollisions_) continue;
      for (Collider* c : b->solids_) consider(*c);
    }
  }
  return n;
}

bool PhysicsWorld::checkSphere(const glm::vec3& center, float radius, uint32_t layerMask,
                               QueryTriggers triggers) {
  Collider* one[1];
  return overlapSphere(center, radius, one, layerMask, triggers) > 0;
}

}  // namespace plat
