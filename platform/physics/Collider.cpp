#include "platform/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace plat {
namespace {

btTransform toBt(const glm::vec3& p, const glm::quat& q) {
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), btVector3(p.x, p.y, p.z));
}

}  // namespace

Collider::Collider() = default;

Collider::~Collider() {
  // Normally gone through onDisable already; a scene torn down without hooks lands here.
  if (world_) world_->removeCollider(*this);
}

void Collider::setTrigger(bool trigger) {
  if (trigger_ == trigger) return;
  trigger_ = trigger;
  if (world_) world_->colliderTriggerChanged(*this);
}

GameObject& Collider::bodyObject() const {
  if (Rigidbody* b = body_.get()) return b->gameObject();
  return gameObject();
}

bool Collider::inPhysics() const {
  return world_ && world_->participates(*this);
}

Bounds Collider::bounds() const {
  const Transform& t = transform();
  const glm::vec3 centre = t.transformPoint(centerOffset());
  // A stale shape may still be in use by the world: measure a fresh one instead.
  std::unique_ptr<btCollisionShape> fresh;
  const btCollisionShape* s = shape_.get();
  if (shapeStale()) {
    fresh = makeShape(t.lossyScale());
    s = fresh.get();
  }
  if (!s) return Bounds(centre, glm::vec3(0.0f));
  btVector3 lo, hi;
  s->getAabb(toBt(centre, t.rotation()), lo, hi);
  return Bounds::fromMinMax({lo.x(), lo.y(), lo.z()}, {hi.x(), hi.y(), hi.z()});
}

void Collider::onCreate() {
  physics_ = &need<PhysicsWorld>();
}

void Collider::onEnable() {
  physics_->addCollider(*this);
}

void Collider::onDisable() {
  if (world_) world_->removeCollider(*this);
}

void Collider::shapeChanged() {
  shapeDirty_ = true;
  if (world_) world_->colliderShapeChanged(*this);
}

bool Collider::shapeStale() const {
  return !shape_ || shapeDirty_ || transform().lossyScale() != shapeScale_;
}

void Collider::rebuildShape() {
  static uint64_t stamps = 0;
  shapeStamp_ = ++stamps;
  const glm::vec3 scale = transform().lossyScale();
  retired_ = std::move(shape_);
  shape_ = makeShape(scale);
  if (!shape_) shape_ = std::make_unique<btEmptyShape>();
  shape_->setUserPointer(this);
  shapeScale_ = scale;
  shapeDirty_ = false;
}

}  // namespace plat
