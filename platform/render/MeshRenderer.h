#pragma once

#include <memory>

#include "platform/render/Mesh.h"
#include "platform/render/Renderable.h"

namespace plat {

// Draws a mesh at its object's transform, one material a sub-mesh.
class MeshRenderer : public Renderable {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);

  const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
  // A new mesh may be assigned every frame (generated strips); the old one goes with its last
  // user.
  void setMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

  Bounds bounds() const override;
  void collect(const CameraView& view, std::vector<DrawItem>& out) override;

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace plat
