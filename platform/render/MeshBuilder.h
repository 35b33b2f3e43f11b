#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/base/Color.h"
#include "platform/render/Mesh.h"

namespace plat {

// Gathers generated shapes into one mesh: each shape lands under the current transform, in the
// current colour (as vertex colours), on the current bone and sub-mesh. Building a prop from
// many parts into one mesh keeps it to one draw call.
class MeshBuilder {
 public:
  MeshBuilder() = default;

  // Where the next shapes go, relative to the mesh origin.
  void setTransform(const glm::mat4& m);
  const glm::mat4& transform() const { return transform_; }
  // translate * rotate(Euler degrees, Z then X then Y) * scale.
  void setTransform(const glm::vec3& translation, const glm::vec3& eulerDegrees = glm::vec3(0),
                    const glm::vec3& scale = glm::vec3(1));
  void resetTransform() { setTransform(glm::mat4(1.0f)); }
  void setColor(const Color& c);
  void setBone(uint8_t bone) { bone_ = bone; }
  void setSubMesh(int subMesh);

  // Raw geometry, in the current frame; returns the vertex index.
  uint32_t addVertex(const glm::vec3& position, const glm::vec3& normal,
                     const glm::vec2& uv = glm::vec2(0));
  void addTriangle(uint32_t a, uint32_t b, uint32_t c);
  // a b c d clockwise seen from the front.
  void addQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
  // Another mesh's triangles, placed by the current transform (its colours kept when it has
  // them, else the current colour).
  void append(const Mesh& mesh);

  size_t vertexCount() const { return positions_.size(); }
  bool empty() const { return positions_.empty(); }
  // Bone indices are kept only when some vertex uses a bone other than 0.
  std::shared_ptr<Mesh> build(std::string name = {}) const;
  void buildInto(Mesh& mesh) const;

 private:
  glm::mat4 transform_{1.0f};
  glm::mat3 normalMatrix_{1.0f};
  bool mirrored_ = false;  // a negative scale flips the winding
  glm::u8vec4 color_{255, 255, 255, 255};
  uint8_t bone_ = 0;
  int subMesh_ = 0;
  std::vector<glm::vec3> positions_;
  std::vector<glm::vec3> normals_;
  std::vector<glm::vec2> uvs_;
  std::vector<glm::u8vec4> colors_;
  std::vector<uint8_t> bones_;
  std::vector<std::vector<uint32_t>> subMeshes_{1};
};

}  // namespace plat
