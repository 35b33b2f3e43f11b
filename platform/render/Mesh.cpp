#include "platform/render/Mesh.h"

#include <atomic>
#include <limits>
#include <stdexcept>

namespace plat {

uint64_t Mesh::nextId() {
  static std::atomic<uint64_t> counter{1};
  return counter++;
}

void Mesh::clear() {
  positions_.clear();
  normals_.clear();
  uvs_.clear();
  colors_.clear();
  bones_.clear();
  subMeshes_.assign(1, {});
  bounds_ = {};
  touch();
}

void Mesh::setVertices(std::vector<glm::vec3> positions) {
  positions_ = std::move(positions);
  recalculateBounds();
  touch();
}

void Mesh::setNormals(std::vector<glm::vec3> normals) {
  normals_ = std::move(normals);
  touch();
}

void Mesh::setUVs(std::vector<glm::vec2> uvs) {
  uvs_ = std::move(uvs);
  touch();
}

std::span<glm::vec2> Mesh::editUVs() {
  touch();
  return uvs_;
}

void Mesh::setColors(const std::vector<Color>& colors) {
  colors_.clear();
  colors_.reserve(colors.size());
  for (const Color& c : colors) {
    uint8_t b[4];
    c.toBytes(b);
    colors_.emplace_back(b[0], b[1], b[2], b[3]);
  }
  touch();
}

void Mesh::setColors32(std::vector<glm::u8vec4> colors) {
  colors_ = std::move(colors);
  touch();
}

void Mesh::setBoneIndices(std::vector<uint8_t> bones) {
  bones_ = std::move(bones);
  touch();
}

void Mesh::setBindposes(std::vector<glm::mat4> bindposes) {
  bindposes_ = std::move(bindposes);
  touch();
}

void Mesh::setSubMeshCount(int count) {
  if (count < 1) count = 1;
  subMeshes_.resize(static_cast<size_t>(count));
  touch();
}

void Mesh::setTriangles(std::vector<uint32_t> indices, int subMesh) {
  if (subMesh < 0) throw std::invalid_argument("mesh '" + name_ + "': negative sub-mesh index");
  if (indices.size() % 3 != 0)
    throw std::invalid_argument("mesh '" + name_ + "': " + std::to_string(indices.size()) +
                                " indices do not make whole triangles");
  for (uint32_t i : indices)
    if (i >= positions_.size())
      throw std::invalid_argument("mesh '" + name_ + "': index " + std::to_string(i) +
                                  " is past its " + std::to_string(positions_.size()) +
                                  " vertices");
  if (static_cast<size_t>(subMesh) >= subMeshes_.size())
    subMeshes_.resize(static_cast<size_t>(subMesh) + 1);
  subMeshes_[static_cast<size_t>(subMesh)] = std::move(indices);
  touch();
}

const std::vector<uint32_t>& Mesh::triangles(int subMesh) const {
  static const std::vector<uint32_t> kNone;
  if (subMesh < 0 || static_cast<size_t>(subMesh) >= subMeshes_.size()) return kNone;
  return subMeshes_[static_cast<size_t>(subMesh)];
}

size_t Mesh::triangleCount() const {
  size_t n = 0;
  for (const auto& s : subMeshes_) n += s.size() / 3;
  return n;
}

void Mesh::recalculateNormals() {
  std::vector<glm::vec3> n(positions_.size(), glm::vec3(0.0f));
  for (const auto& sub : subMeshes_) {
    for (size_t t = 0; t + 2 < sub.size(); t += 3) {
      const uint32_t a = sub[t], b = sub[t + 1], c = sub[t + 2];
      if (a >= n.size() || b >= n.size() || c >= n.size()) continue;
      // Area-weighted: the unnormalised cross product.
      const glm::vec3 face =
          glm::cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
      n[a] += face;
      n[b] += face;
      n[c] += face;
    }
  }
  for (auto& v : n) {
    const float len = glm::length(v);
    v = len > 1e-12f ? v / len : glm::vec3(0, 1, 0);
  }
  normals_ = std::move(n);
  touch();
}

void Mesh::recalculateBounds() {
  if (positions_.empty()) {
    bounds_ = {};
    return;
  }
  glm::vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (const auto& p : positions_) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  bounds_ = Bounds::fromMinMax(lo, hi);
}

void Mesh::optimize() {
  if (!valid()) return;
  constexpr uint32_t kUnused = std::numeric_limits<uint32_t>::max();
  std::vector<uint32_t> remap(positions_.size(), kUnused);
  for (const auto& sub : subMeshes_)
    for (uint32_t i : sub) remap[i] = 0;
  uint32_t next = 0;
  for (auto& r : remap)
    if (r != kUnused) r = next++;
  if (next == positions_.size()) return;
  auto compact = [&](auto& v) {
    if (v.size() != remap.size()) return;
    size_t w = 0;
    for (size_t i = 0; i < v.size(); ++i)
      if (remap[i] != kUnused) v[w++] = v[i];
    v.resize(w);
  };
  compact(positions_);
  compact(normals_);
  compact(uvs_);
  compact(colors_);
  compact(bones_);
  for (auto& sub : subMeshes_)
    for (auto& i : sub) i = remap[i];
  recalculateBounds();
  touch();
}

bool Mesh::valid() const {
  const size_t n = positions_.size();
  auto fits = [n](size_t s) { return s == 0 || s == n; };
  if (!fits(normals_.size()) || !fits(uvs_.size()) || !fits(colors_.size()) || !fits(bones_.size()))
    return false;
  for (const auto& sub : subMeshes_) {
    if (sub.size() % 3) return false;
    for (uint32_t i : sub)
      if (i >= n) return false;
  }
  return true;
}

}  // namespace plat
