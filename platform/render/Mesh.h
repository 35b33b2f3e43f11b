#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/base/Bounds.h"
#include "platform/base/Color.h"

namespace plat {

// Geometry built in code: positions, normals, UVs, 8-bit colours, an optional bone per vertex
// (rigid skinning of a character's parts) and one triangle list per sub-mesh (one material
// each). Front faces wind clockwise seen from outside, as in the world's left-handed axes.
// Every change moves version() on, which is how the renderer knows to upload it again.
class Mesh {
 public:
  Mesh() = default;
  explicit Mesh(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // Empties every array and sub-mesh.
  void clear();

  const std::vector<glm::vec3>& vertices() const { return positions_; }
  // Also recomputes the bounds.
  void setVertices(std::vector<glm::vec3> positions);
  const std::vector<glm::vec3>& normals() const { return normals_; }
  void setNormals(std::vector<glm::vec3> normals);
  const std::vector<glm::vec2>& uvs() const { return uvs_; }
  void setUVs(std::vector<glm::vec2> uvs);
  // The UVs rewritten in place (a scrolling sea); the mesh counts as changed.
  std::span<glm::vec2> editUVs();
  const std::vector<glm::u8vec4>& colors() const { return colors_; }
  void setColors(const std::vector<Color>& colors);
  void setColors32(std::vector<glm::u8vec4> colors);
  const std::vector<uint8_t>& boneIndices() const { return bones_; }
  void setBoneIndices(std::vector<uint8_t> bones);
  // Bone space of each bone at rest (inverse of the bone's rest pose relative to the root);
  // empty means identity for every bone.
  const std::vector<glm::mat4>& bindposes() const { return bindposes_; }
  void setBindposes(std::vector<glm::mat4> bindposes);

  int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  void setSubMeshCount(int count);
  // Three indices a triangle. Throws std::invalid_argument for a count that is not a multiple
  // of three or an index past the vertices, so a bad mesh never reaches the GPU.
  void setTriangles(std::vector<uint32_t> indices, int subMesh = 0);
  const std::vector<uint32_t>& triangles(int subMesh = 0) const;
  size_t vertexCount() const { return positions_.size(); }
  size_t triangleCount() const;

  // Smooth normals from the triangles (vertices shared by faces share a normal).
  void recalculateNormals();
  void recalculateBounds();
  const Bounds& bounds() const { return bounds_; }
  // Drops vertices that no triangle uses; keeps the order of those that stay.
  void optimize();

  // True when every array matches the vertex count and every index is in range.
  bool valid() const;

  // Meshes rewritten every frame upload with a streaming hint.
  void markDynamic() { dynamic_ = true; }
  bool dynamic() const { return dynamic_; }

  uint64_t version() const { return version_; }
  // Unique for the life of the process; the renderer keys its GPU copies by it.
  uint64_t id() const { return id_; }

 private:
  void touch() { ++version_; }

  std::string name_;
  std::vector<glm::vec3> positions_;
  std::vector<glm::vec3> normals_;
  std::vector<glm::vec2> uvs_;
  std::vector<glm::u8vec4> colors_;
  std::vector<uint8_t> bones_;
  std::vector<glm::mat4> bindposes_;
  std::vector<std::vector<uint32_t>> subMeshes_{1};
  Bounds bounds_;
  bool dynamic_ = false;
  uint64_t version_ = 1;
  uint64_t id_ = nextId();

  static uint64_t nextId();
};

}  // namespace plat
