#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/base/Rotations.h"
#include "platform/scene/GameObject.h"

namespace plat {

using math::eulerFromQuat;
using math::lookRotation;
using math::quatFromEuler;

namespace {

// One counter for every transform: versions never repeat, so a stale cache never matches.
uint64_t versionCounter = 0;

uint64_t nextVersion() {
  return ++versionCounter;
}

// Marks taken since the last read of a stamp share this value; a mark that meets it on the way
// up stops there, since everything above already carries it. Reading a stamp that has it moves
// it on, so the next mark climbs to the root again. Without readers (headless) a mark costs a
// step or two.
uint64_t changeEpoch = 1;

uint64_t hierarchyVersion = 0;

}  // namespace

void Transform::markSubtreeChanged() {
  for (Transform* t = this; t && t->subtreeStamp_ != changeEpoch; t = t->parent_)
    t->subtreeStamp_ = changeEpoch;
}

uint64_t Transform::takeSubtreeStamp() const {
  const uint64_t s = subtreeStamp_;
  if (s == changeEpoch) ++changeEpoch;
  return s;
}

uint64_t Transform::latestPoseVersion() {
  return versionCounter;
}

uint64_t Transform::latestHierarchyVersion() {
  return hierarchyVersion;
}

Transform::~Transform() {
  ++hierarchyVersion;
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_->markSubtreeChanged();
  }
  // Orphans now stand where their local pose says, in world space.
  for (Transform* c : children_) {
    c->parent_ = nullptr;
    c->markDirty();
  }
}

void Transform::setLocalPosition(const glm::vec3& p) {
  localPosition_ = p;
  if (parent_) parent_->markSubtreeChanged();
  markDirty();
}

void Transform::setLocalRotation(const glm::quat& q) {
  localRotation_ = q;
  if (parent_) parent_->markSubtreeChanged();
  markDirty();
}

void Transform::setLocalScale(const glm::vec3& s) {
  localScale_ = s;
  if (parent_) parent_->markSubtreeChanged();
  markDirty();
}

glm::vec3 Transform::localEulerAngles() const {
  return eulerFromQuat(localRotation_);
}

void Transform::setLocalEulerAngles(const glm::vec3& degrees) {
  setLocalRotation(quatFromEuler(degrees));
}

glm::vec3 Transform::position() const {
  updateWorld();
  return glm::vec3(world_[3]);
}

glm::quat Transform::rotation() const {
  updateWorld();
  return worldRotation_;
}

glm::vec3 Transform::lossyScale() const {
  updateWorld();
  return {glm::length(glm::vec3(world_[0])), glm::length(glm::vec3(world_[1])),
          glm::length(glm::vec3(world_[2]))};
}

glm::vec3 Transform::eulerAngles() const {
  return eulerFromQuat(rotation());
}

void Transform::setPosition(const glm::vec3& p) {
  if (parent_)
    setLocalPosition(glm::vec3(glm::inverse(parent_->localToWorld()) * glm::vec4(p, 1.0f)));
  else
    setLocalPosition(p);
}

void Transform::setRotation(const glm::quat& q) {
  if (parent_)
    setLocalRotation(glm::inverse(parent_->rotation()) * q);
  else
    setLocalRotation(q);
}

void Transform::setEulerAngles(const glm::vec3& degrees) {
  setRotation(quatFromEuler(degrees));
}

void Transform::setPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
  setPosition(p);
  setRotation(q);
}

glm::vec3 Transform::forward() const {
  return rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::right() const {
  return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::up() const {
  return rotation() * glm::vec3(0, 1, 0);
}

void Transform::setForward(const glm::vec3& direction) {
  setRotation(lookRotation(direction, glm::vec3(0, 1, 0)));
}

void Transform::lookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  const glm::vec3 d = target - position();
  if (glm::dot(d, d) < 1e-12f) return;  // already there: keep facing as before
  setRotation(lookRotation(d, worldUp));
}

void Transform::rotate(const glm::vec3& eulerDegrees) {
  setLocalRotation(localRotation_ * quatFromEuler(eulerDegrees));
}

float Transform::yaw() const {
  return math::yawOf(forward());
}

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
  return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(glm::inverse(localToWorld()) * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::transformDirection(const glm::vec3& local) const {
  return rotation() * local;
}

glm::vec3 Transform::inverseTransformDirection(const glm::vec3& world) const {
  return glm::inverse(rotation()) * world;
}

const glm::mat4& Transform::localToWorld() const {
  updateWorld();
  return world_;
}

void Transform::setParent(Transform* parent, bool keepWorldPose) {
  if (parent == parent_ || parent == this) return;
  if (parent && parent->isChildOf(*this)) return;  // would make a cycle
  ++hierarchyVersion;
  glm::vec3 worldPos{};
  glm::quat worldRot{};
  glm::vec3 worldScale{};
  if (keepWorldPose) {
    worldPos = position();
    worldRot = rotation();
    worldScale = lossyScale();
  }
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_->markSubtreeChanged();
  }
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
    parent_->markSubtreeChanged();
  }
  if (keepWorldPose) {
    setPosition(worldPos);
    setRotation(worldRot);
    glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
    for (int i = 0; i < 3; ++i)
      if (std::abs(parentScale[i]) > 1e-12f) worldScale[i] /= parentScale[i];
    setLocalScale(worldScale);
  } else {
    markDirty();
  }
  owner_->hierarchyChanged();
}

size_t Transform::siblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<size_t>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::setSiblingIndex(size_t index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  s.insert(s.begin() + static_cast<std::ptrdiff_t>(std::min(index, s.size())), this);
  parent_->markSubtreeChanged();
}

bool Transform::isChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Transform* Transform::find(std::string_view name) const {
  for (Transform* c : children_)
    if (c->gameObject().name() == name) return c;
  for (Transform* c : children_)
    if (Transform* hit = c->find(name)) return hit;
  return nullptr;
}

void Transform::markDirty() {
  version_ = nextVersion();
  if (dirty_) return;  // the whole subtree is dirty already
  dirty_ = true;
  for (Transform* c : children_) c->markDirty();
}

void Transform::updateWorld() const {
  if (!dirty_) return;
  glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                    glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1.0f), localScale_);
  if (parent_) {
    world_ = parent_->localToWorld() * local;
    worldRotation_ = parent_->rotation() * localRotation_;
  } else {
    world_ = local;
    worldRotation_ = localRotation_;
  }
  dirty_ = false;
}

}  // namespace plat
