#include "platform/ui/VertexBuilder.h"

namespace plat {

void VertexBuilder::clear() {
  vertices_.clear();
  indices_.clear();
  sections_.clear();
  texture_ = nullptr;
  dropped_ = 0;
}

int VertexBuilder::addVertex(const glm::vec3& position, Color32 color, glm::vec2 uv) {
  vertices_.push_back({position, uv, color});
  return static_cast<int>(vertices_.size() - 1);
}

void VertexBuilder::setTexture(const Bitmap* texture) {
  texture_ = texture;
}

void VertexBuilder::addTriangle(int a, int b, int c) {
  const int n = vertexCount();
  if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) {
    ++dropped_;
    return;
  }
  if (sections_.empty() || sections_.back().texture != texture_)
    sections_.push_back({texture_, static_cast<uint32_t>(indices_.size()), 0});
  indices_.push_back(static_cast<uint32_t>(a));
  indices_.push_back(static_cast<uint32_t>(b));
  indices_.push_back(static_cast<uint32_t>(c));
  sections_.back().indexCount += 3;
}

void VertexBuilder::addQuad(const glm::vec2& min, const glm::vec2& max, Color32 color,
                            glm::vec2 uvMin, glm::vec2 uvMax) {
  // UV rows run downward in the texture while y runs upward here.
  const int a = addVertex({min.x, min.y, 0}, color, {uvMin.x, uvMax.y});
  const int b = addVertex({min.x, max.y, 0}, color, {uvMin.x, uvMin.y});
  const int c = addVertex({max.x, max.y, 0}, color, {uvMax.x, uvMin.y});
  const int d = addVertex({max.x, min.y, 0}, color, {uvMax.x, uvMax.y});
  addTriangle(a, b, c);
  addTriangle(c, d, a);
}

}  // namespace plat
