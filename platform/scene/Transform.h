#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace plat {

class GameObject;

// Position, rotation and scale of a scene object, and its place in the hierarchy.
//
// World axes: y up, +z forward, +x right (left-handed, as on the devices' engines); positive yaw
// turns +z towards +x. Euler angles are in degrees, applied roll (z), then pitch (x), then yaw
// (y), so yaw is always outermost. World values are cached and recomputed lazily.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;
  ~Transform();

  GameObject& gameObject() const { return *owner_; }

  // Local pose, relative to the parent.
  const glm::vec3& localPosition() const { return localPosition_; }
  const glm::quat& localRotation() const { return localRotation_; }
  const glm::vec3& localScale() const { return localScale_; }
  void setLocalPosition(const glm::vec3& p);
  void setLocalRotation(const glm::quat& q);
  void setLocalScale(const glm::vec3& s);
  void setLocalScale(float s) { setLocalScale(glm::vec3(s)); }
  glm::vec3 localEulerAngles() const;
  void setLocalEulerAngles(const glm::vec3& degrees);

  // World pose.
  glm::vec3 position() const;
  glm::quat rotation() const;
  glm::vec3 lossyScale() const;
  glm::vec3 eulerAngles() const;
  void setPosition(const glm::vec3& p);
  void setRotation(const glm::quat& q);
  void setEulerAngles(const glm::vec3& degrees);
  void setPositionAndRotation(const glm::vec3& p, const glm::quat& q);

  glm::vec3 forward() const;
  glm::vec3 right() const;
  glm::vec3 up() const;
  // Faces `direction` with world up, like setting the forward vector directly.
  void setForward(const glm::vec3& direction);
  void lookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});
  // Rotates about the object's own axes by Euler degrees.
  void rotate(const glm::vec3& eulerDegrees);
  void translate(const glm::vec3& worldDelta) { setPosition(position() + worldDelta); }
  // Heading: the world yaw in degrees, in [0, 360).
  float yaw() const;

  glm::vec3 transformPoint(const glm::vec3& local) const;
  glm::vec3 inverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 transformDirection(const glm::vec3& local) const;
  glm::vec3 inverseTransformDirection(const glm::vec3& world) const;
  const glm::mat4& localToWorld() const;
  glm::mat4 worldToLocal() const { return glm::inverse(localToWorld()); }

  // Hierarchy. With keepWorldPose the object stays where it is on screen; without, its local
  // pose is kept (reset it yourself when it should sit at the parent's origin).
  Transform* parent() const { return parent_; }
  void setParent(Transform* parent, bool keepWorldPose = true);
  size_t childCount() const { return children_.size(); }
  Transform& child(size_t i) const { return *children_[i]; }
  const std::vector<Transform*>& children() const { return children_; }
  size_t siblingIndex() const;
  void setSiblingIndex(size_t index);
  bool isChildOf(const Transform& ancestor) const;
  Transform& root();
  // Depth-first search of the descendants (not this one) for the first with that name.
  Transform* find(std::string_view name) const;

  // Changes whenever the world pose may have changed: compare with a stored copy to know when
  // to resynchronise a physics body or a render cache.
  uint64_t poseVersion() const { return version_; }
  // The newest version any transform has taken: unchanged means nothing anywhere has moved.
  static uint64_t latestPoseVersion();

  // Changes whenever the arrangement below this transform may have: a descendant's local pose,
  // a child added, removed or reordered, or a mark a component left on its own object (a
  // graphic's new mesh). This transform's own pose does not count. A cache over the subtree (a
  // canvas's draw list) keeps the stamp it was built at; reading one with takeSubtreeStamp lets
  // the next change show again.
  uint64_t takeSubtreeStamp() const;
  void markSubtreeChanged();
  // Changes whenever any transform anywhere changes parent or goes away: a cache over a chain of
  // parents keeps it.
  static uint64_t latestHierarchyVersion();

 private:
  void markDirty();
  void updateWorld() const;

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  glm::vec3 localPosition_{0.0f};
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};

  mutable bool dirty_ = true;
  mutable glm::mat4 world_{1.0f};
  mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  uint64_t version_ = 0;
  uint64_t subtreeStamp_ = 0;
};

}  // namespace plat
