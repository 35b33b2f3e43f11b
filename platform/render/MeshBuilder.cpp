#include "platform/render/MeshBuilder.h"

#include "platform/base/Rotations.h"

namespace plat {

void MeshBuilder::setTransform(const glm::mat4& m) {
  transform_ = m;
  normalMatrix_ = glm::transpose(glm::inverse(glm::mat3(m)));
  mirrored_ = glm::determinant(glm::mat3(m)) < 0.0f;
}

void MeshBuilder::setTransform(const glm::vec3& t, const glm::vec3& euler, const glm::vec3& s) {
  glm::mat4 m = glm::mat4_cast(math::quatFromEuler(euler));
  m[0] *= s.x;
  m[1] *= s.y;
  m[2] *= s.z;
  m[3] = glm::vec4(t, 1.0f);
  setTransform(m);
}

void MeshBuilder::setColor(const Color& c) {
  uint8_t b[4];
  c.toBytes(b);
  color_ = {b[0], b[1], b[2], b[3]};
}

void MeshBuilder::setSubMesh(int subMesh) {
  subMesh_ = subMesh < 0 ? 0 : subMesh;
  if (static_cast<size_t>(subMesh_) >= subMeshes_.size())
    subMeshes_.resize(static_cast<size_t>(subMesh_) + 1);
}

uint32_t MeshBuilder::addVertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
  positions_.push_back(glm::vec3(transform_ * glm::vec4(p, 1.0f)));
  const glm::vec3 wn = normalMatrix_ * n;
  const float len = glm::length(wn);
  normals_.push_back(len > 1e-12f ? wn / len : glm::vec3(0, 1, 0));
  uvs_.push_back(uv);
  colors_.push_back(color_);
  bones_.push_back(bone_);
  return static_cast<uint32_t>(positions_.size() - 1);
}

void MeshBuilder::addTriangle(uint32_t a, uint32_t b, uint32_t c) {
  auto& list = subMeshes_[static_cast<size_t>(subMesh_)];
  if (mirrored_) std::swap(b, c);
  list.insert(list.end(), {a, b, c});
}

void MeshBuilder::addQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  addTriangle(a, b, c);
  addTriangle(a, c, d);
}

void MeshBuilder::append(const Mesh& mesh) {
  const uint32_t base = static_cast<uint32_t>(positions_.size());
  const auto& p = mesh.vertices();
  const glm::u8vec4 keep = color_;
  for (size_t i = 0; i < p.size(); ++i) {
    if (!mesh.colors().empty()) color_ = mesh.colors()[i];
    addVertex(p[i], mesh.normals().empty() ? glm::vec3(0, 1, 0) : mesh.normals()[i],
              mesh.uvs().empty() ? glm::vec2(0) : mesh.uvs()[i]);
  }
  color_ = keep;
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    const auto& tri = mesh.triangles(s);
    for (size_t t = 0; t + 2 < tri.size(); t += 3)
      addTriangle(base + tri[t], base + tri[t + 1], base + tri[t + 2]);
  }
}

void MeshBuilder::buildInto(Mesh& mesh) const {
  mesh.clear();
  mesh.setVertices(positions_);
  mesh.setNormals(normals_);
  mesh.setUVs(uvs_);
  mesh.setColors32(colors_);
  bool anyBone = false;
  for (uint8_t b : bones_) anyBone = anyBone || b != 0;
  if (anyBone) mesh.setBoneIndices(bones_);
  mesh.setSubMeshCount(static_cast<int>(subMeshes_.size()));
  for (size_t s = 0; s < subMeshes_.size(); ++s)
    mesh.setTriangles(subMeshes_[s], static_cast<int>(s));
}

std::shared_ptr<Mesh> MeshBuilder::build(std::string name) const {
  auto mesh = std::make_shared<Mesh>(std::move(name));
  buildInto(*mesh);
  return mesh;
}

}  // namespace plat
