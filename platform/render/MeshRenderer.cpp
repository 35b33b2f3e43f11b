#include "platform/render/MeshRenderer.h"

#include "platform/scene/Transform.h"

namespace plat {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
    : mesh_(std::move(mesh)) {
  if (material) setSharedMaterial(std::move(material));
}

Bounds MeshRenderer::bounds() const {
  if (!mesh_) return Bounds(transform().position(), glm::vec3(0.0f));
  return mesh_->bounds().transformed(transform().localToWorld());
}

void MeshRenderer::collect(const CameraView& view, std::vector<DrawItem>& out) {
  if (mesh_) collectMesh(*mesh_, transform().localToWorld(), view, out);
}

}  // namespace plat
