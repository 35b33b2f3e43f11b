#pragma once

#include <memory>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/Renderable.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Weak.h"

namespace plat {

// A mesh whose vertices each follow one bone: a character's parts (body, head, arms, legs)
// posed by moving the bone objects. Another renderer may borrow the bones (a jacket worn over
// the body follows the same skeleton).
class SkinnedMeshRenderer : public Renderable {
 public:
  static constexpr int kMaxBones = 32;

  SkinnedMeshRenderer() = default;

  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void setSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

  // Bone i moves the vertices whose bone index is i. Bones past kMaxBones are ignored.
  const std::vector<Weak<GameObject>>& bones() const { return bones_; }
  void setBones(std::vector<Weak<GameObject>> bones);
  // The object whose pose places the bounds; this renderer's own object when unset.
  GameObject* rootBone() const { return rootBone_.get(); }
  void setRootBone(GameObject* root) { rootBone_.reset(root); }
  // Wears another renderer's skeleton.
  void borrowBones(const SkinnedMeshRenderer& other);

  // Bounds around the root bone in its own space, big enough for every pose; by default the
  // mesh's rest bounds grown by half.
  void setLocalBounds(const Bounds& b) { localBounds_ = b; }
  Bounds bounds() const override;

  void prepareFrame() override;
  void collect(const CameraView& view, std::vector<DrawItem>& out) override;

  // The matrices of the last prepared frame (bone world pose times bind pose).
  const std::vector<glm::mat4>& boneMatrices() const { return matrices_; }

 private:
  std::shared_ptr<Mesh> mesh_;
  std::vector<Weak<GameObject>> bones_;
  Weak<GameObject> rootBone_;
  std::optional<Bounds> localBounds_;
  std::vector<glm::mat4> matrices_;
};

}  // namespace plat
