#include "platform/physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>

namespace plat {
namespace {

// The exact shape only points at its triangles: keep them together, triangles first so they
// outlive the shape.
struct TriangleStore {
  std::unique_ptr<btTriangleMesh> mesh;
};
struct OwningMeshShape : TriangleStore, btBvhTriangleMeshShape {
  explicit OwningMeshShape(std::unique_ptr<btTriangleMesh> m)
      : TriangleStore{std::move(m)}, btBvhTriangleMeshShape(mesh.get(), true) {}
};

}  // namespace

MeshCollider::MeshCollider() = default;

MeshCollider::MeshCollider(std::span<const glm::vec3> positions, std::span<const uint32_t> indices,
                           bool convex)
    : convex_(convex) {
  setMesh(positions, indices);
}

void MeshCollider::setMesh(std::span<const glm::vec3> positions,
                           std::span<const uint32_t> indices) {
  positions_.assign(positions.begin(), positions.end());
  indices_.clear();
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    if (indices[i] >= positions.size() || indices[i + 1] >= positions.size() ||
        indices[i + 2] >= positions.size())
      continue;
    indices_.insert(indices_.end(), {indices[i], indices[i + 1], indices[i + 2]});
  }
  shapeChanged();
}

void MeshCollider::setConvex(bool convex) {
  if (convex_ == convex) return;
  convex_ = convex;
  shapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::makeShape(const glm::vec3& scale) const {
  if (convex_ || attachedRigidbody()) {
    if (positions_.empty()) return nullptr;
    auto hull = std::make_unique<btConvexHullShape>();
    for (const glm::vec3& p : positions_) {
      const glm::vec3 q = p * scale;
      hull->addPoint(btVector3(q.x, q.y, q.z), false);
    }
    hull->recalcLocalAabb();
    // The hull's margin grows it outwards: keep it small next to the game's thin pieces.
    hull->setMargin(0.005f);
    return hull;
  }
  if (indices_.empty()) return nullptr;
  auto mesh = std::make_unique<btTriangleMesh>();
  auto at = [&](uint32_t i) {
    const glm::vec3 q = positions_[i] * scale;
    return btVector3(q.x, q.y, q.z);
  };
  for (size_t i = 0; i < indices_.size(); i += 3)
    mesh->addTriangle(at(indices_[i]), at(indices_[i + 1]), at(indices_[i + 2]), false);
  return std::make_unique<OwningMeshShape>(std::move(mesh));
}

}  // namespace plat
