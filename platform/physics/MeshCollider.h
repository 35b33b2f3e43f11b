#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/physics/Collider.h"

namespace plat {

// A collider from generated geometry: positions in the object's frame and triangles as index
// triples. A non-convex mesh is exact and meant for static geometry (floor slabs, bridges);
// on a dynamic body, or with setConvex(true), the mesh's convex hull is used instead.
// An empty or broken mesh collides with nothing.
class MeshCollider : public Collider {
 public:
  MeshCollider();
  MeshCollider(std::span<const glm::vec3> positions, std::span<const uint32_t> indices,
               bool convex = false);

  // Copies the geometry. Index triples that point past the vertices are dropped.
  void setMesh(std::span<const glm::vec3> positions, std::span<const uint32_t> indices);
  const std::vector<glm::vec3>& positions() const { return positions_; }
  const std::vector<uint32_t>& indices() const { return indices_; }

  bool isConvex() const { return convex_; }
  void setConvex(bool convex);

 protected:
  std::unique_ptr<btCollisionShape> makeShape(const glm::vec3& scale) const override;
  bool convex() const override { return convex_; }

 private:
  std::vector<glm::vec3> positions_;
  std::vector<uint32_t> indices_;
  bool convex_ = false;
};

}  // namespace plat
