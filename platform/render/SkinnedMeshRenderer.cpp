#include "platform/render/SkinnedMeshRenderer.h"

#include <algorithm>

#include "platform/scene/Transform.h"

namespace plat {

void SkinnedMeshRenderer::setBones(std::vector<Weak<GameObject>> bones) {
  if (bones.size() > static_cast<size_t>(kMaxBones)) bones.resize(kMaxBones);
  bones_ = std::move(bones);
}

void SkinnedMeshRenderer::borrowBones(const SkinnedMeshRenderer& other) {
  bones_ = other.bones_;
  rootBone_ = other.rootBone_.get() ? other.rootBone_ : Weak<GameObject>(&other.gameObject());
}

Bounds SkinnedMeshRenderer::bounds() const {
  const GameObject* root = rootBone_.get();
  const Transform& t = root ? root->transform() : transform();
  Bounds local;
  if (localBounds_) {
    local = *localBounds_;
  } else if (mesh_) {
    local = mesh_->bounds();
    local.extents *= 1.5f;
  }
  return local.transformed(t.localToWorld());
}

void SkinnedMeshRenderer::prepareFrame() {
  const size_t n = std::max<size_t>(bones_.size(), 1);
  matrices_.resize(n);
  const glm::mat4& fallback = transform().localToWorld();
  const std::vector<glm::mat4>* bind = mesh_ ? &mesh_->bindposes() : nullptr;
  for (size_t i = 0; i < n; ++i) {
    const GameObject* bone = i < bones_.size() ? bones_[i].get() : nullptr;
    // A destroyed bone leaves its vertices at the renderer rather than at a dangling pose.
    glm::mat4 m = bone ? bone->transform().localToWorld() : fallback;
    if (bind && i < bind->size()) m = m * (*bind)[i];
    matrices_[i] = m;
  }
}

void SkinnedMeshRenderer::collect(const CameraView& view, std::vector<DrawItem>& out) {
  if (!mesh_ || matrices_.empty()) return;
  const GameObject* root = rootBone_.get();
  const glm::mat4& model = (root ? root->transform() : transform()).localToWorld();
  collectMesh(*mesh_, model, view, out, matrices_.data(), static_cast<int>(matrices_.size()));
}

}  // namespace plat
