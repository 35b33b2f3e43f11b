#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/text/Bitmap.h"
#include "platform/text/Color32.h"

namespace plat {

struct UiVertex {
  glm::vec3 position{0};
  glm::vec2 uv{0};
  Color32 color;
};

// What a graphic's mesh hook writes into: vertices with a position and an 8-bit colour (the UV
// defaults to 0), and triangles by vertex index. A texture change starts a new section, so one
// graphic may draw from several textures (a label's glyph pages and its icons). Without a
// texture a section draws in vertex colours alone. A triangle naming a vertex not yet added is
// dropped rather than handed to the renderer.
class VertexBuilder {
 public:
  struct Section {
    const Bitmap* texture = nullptr;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
  };

  void clear();
  int addVertex(const glm::vec3& position, Color32 color, glm::vec2 uv = {0, 0});
  void addTriangle(int a, int b, int c);
  // Two triangles over four vertices given counter-clockwise from bottom-left.
  void addQuad(const glm::vec2& min, const glm::vec2& max, Color32 color, glm::vec2 uvMin = {0, 0},
               glm::vec2 uvMax = {0, 0});
  void setTexture(const Bitmap* texture);

  int vertexCount() const { return static_cast<int>(vertices_.size()); }
  size_t triangleCount() const { return indices_.size() / 3; }
  size_t droppedTriangles() const { return dropped_; }
  const std::vector<UiVertex>& vertices() const { return vertices_; }
  std::vector<UiVertex>& vertices() { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  const std::vector<Section>& sections() const { return sections_; }

 private:
  std::vector<UiVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Section> sections_;
  const Bitmap* texture_ = nullptr;
  size_t dropped_ = 0;
};

}  // namespace plat
