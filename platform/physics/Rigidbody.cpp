#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace plat {
namespace {

btVector3 toBt(const glm::vec3& v) {
  return btVector3(v.x, v.y, v.z);
}
glm::vec3 toGlm(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}

glm::vec3 linearMask(Freeze f) {
  return {frozen(f, Freeze::kPositionX) ? 0.0f : 1.0f, frozen(f, Freeze::kPositionY) ? 0.0f : 1.0f,
          frozen(f, Freeze::kPositionZ) ? 0.0f : 1.0f};
}
glm::vec3 angularMask(Freeze f) {
  return {frozen(f, Freeze::kRotationX) ? 0.0f : 1.0f, frozen(f, Freeze::kRotationY) ? 0.0f : 1.0f,
          frozen(f, Freeze::kRotationZ) ? 0.0f : 1.0f};
}

}  // namespace

Rigidbody::Rigidbody() = default;
Rigidbody::Rigidbody(float mass) : mass_(std::max(mass, 1e-6f)) {}

Rigidbody::~Rigidbody() {
  if (world_) world_->removeBody(*this);
}

void Rigidbody::onCreate() {
  physics_ = &need<PhysicsWorld>();
}

void Rigidbody::onEnable() {
  physics_->addBody(*this);
}

void Rigidbody::onDisable() {
  if (world_) world_->removeBody(*this);
}

void Rigidbody::setMass(float mass) {
  mass_ = std::max(mass, 1e-6f);
  if (world_) world_->bodyTypeChanged(*this);
}

void Rigidbody::setKinematic(bool kinematic) {
  if (kinematic_ == kinematic) return;
  // What the body was doing stays with the transform; a body let go starts at rest.
  velocity_ = glm::vec3(0.0f);
  angularVelocity_ = glm::vec3(0.0f);
  if (body_) {
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
  }
  kinematic_ = kinematic;
  if (world_) world_->bodyTypeChanged(*this);
}

void Rigidbody::setDetectCollisions(bool detect) {
  if (detectCollisions_ == detect) return;
  detectCollisions_ = detect;
  if (world_) world_->bodyFiltersChanged(*this);
}

void Rigidbody::setCollisionDetection(CollisionDetection mode) {
  ccd_ = mode;
  applyState();
}

void Rigidbody::setUseGravity(bool use) {
  useGravity_ = use;
  applyState();
}

void Rigidbody::setConstraints(Freeze constraints) {
  constraints_ = constraints;
  velocity_ *= linearMask(constraints);
  angularVelocity_ *= angularMask(constraints);
  applyState();
  if (body_) {
    body_->setLinearVelocity(toBt(velocity()));
    body_->setAngularVelocity(toBt(angularVelocity()));
  }
}

void Rigidbody::setDrag(float d) {
  drag_ = std::max(d, 0.0f);
  applyState();
}

void Rigidbody::setAngularDrag(float d) {
  angularDrag_ = std::max(d, 0.0f);
  applyState();
}

glm::vec3 Rigidbody::velocity() const {
  return body_ ? toGlm(body_->getLinearVelocity()) * linearMask(constraints_) : velocity_;
}

void Rigidbody::setVelocity(const glm::vec3& v) {
  velocity_ = v * linearMask(constraints_);
  if (body_ && !kinematic_) {
    body_->setLinearVelocity(toBt(velocity_));
    if (glm::dot(v, v) > 0.0f) body_->activate(true);
  }
}

glm::vec3 Rigidbody::angularVelocity() const {
  return body_ ? toGlm(body_->getAngularVelocity()) * angularMask(constraints_) : angularVelocity_;
}

void Rigidbody::setAngularVelocity(const glm::vec3& w) {
  angularVelocity_ = w * angularMask(constraints_);
  if (body_ && !kinematic_) {
    body_->setAngularVelocity(toBt(angularVelocity_));
    if (glm::dot(w, w) > 0.0f) body_->activate(true);
  }
}

glm::vec3 Rigidbody::position() const {
  // A kinematic body that meets nothing is not moved in physics until it meets things again.
  if (body_ && inWorld_ && !(kinematic_ && !detectCollisions_))
    return toGlm(body_->getWorldTransform().getOrigin());
  return transform().position();
}

void Rigidbody::movePosition(const glm::vec3& p) {
  movePosition_ = p;
}

void Rigidbody::moveRotation(const glm::quat& q) {
  moveRotation_ = q;
}

void Rigidbody::sleep() {
  sleepAsked_ = true;
  velocity_ = glm::vec3(0.0f);
  angularVelocity_ = glm::vec3(0.0f);
  if (!body_) return;
  body_->setLinearVelocity(btVector3(0, 0, 0));
  body_->setAngularVelocity(btVector3(0, 0, 0));
  if (!kinematic_) body_->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::wakeUp() {
  sleepAsked_ = false;
  if (body_) body_->activate(true);
}

bool Rigidbody::isSleeping() const {
  if (!body_) return sleepAsked_;
  // A kinematic body only rests between its moves (see PhysicsWorld): it never sleeps.
  return !kinematic_ && body_->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::addForce(const glm::vec3& force) {
  pendingForce_ += force;
}

void Rigidbody::addExplosionForce(float force, const glm::vec3& center, float radius) {
  explosions_.push_back({force, center, radius});
}

void Rigidbody::applyState() {
  if (!body_) return;
  body_->setLinearFactor(toBt(linearMask(constraints_)));
  body_->setAngularFactor(toBt(angularMask(constraints_)));
  body_->setDamping(std::min(drag_, 1.0f), std::min(angularDrag_, 1.0f));
  const glm::vec3 g = world_ && useGravity_ ? world_->gravity() : glm::vec3(0.0f);
  int flags = body_->getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
  if (!useGravity_) flags |= BT_DISABLE_WORLD_GRAVITY;
  body_->setFlags(flags);
  body_->setGravity(toBt(g));
  if (ccd_ == CollisionDetection::kContinuous && !solids_.empty()) {
    btVector3 centre;
    btScalar radius = 0;
    compound_->getBoundingSphere(centre, radius);
    body_->setCcdMotionThreshold(radius * 0.5f);
    body_->setCcdSweptSphereRadius(radius * 0.4f);
  } else {
    body_->setCcdMotionThreshold(0);
    body_->setCcdSweptSphereRadius(0);
  }
}

}  // namespace plat
