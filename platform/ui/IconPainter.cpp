#include "platform/ui/IconPainter.h"

#include <algorithm>
#include <cmath>

namespace plat {

IconPainter::IconPainter(Bitmap& target, glm::ivec2 origin, int cellSize)
    : target_(target), origin_(origin), size_(cellSize) {}

void IconPainter::fill(const Distance& shape, Color32 color, float soft) {
  const float px = 1.0f / static_cast<float>(size_);
  const float edge = std::max(px, soft);
  for (int y = 0; y < size_; ++y) {
    for (int x = 0; x < size_; ++x) {
      const glm::vec2 p((static_cast<float>(x) + 0.5f) * px, (static_cast<float>(y) + 0.5f) * px);
      const float d = shape(p);
      const float cover = std::clamp(0.5f - d / edge, 0.0f, 1.0f);
      if (cover <= 0.0f) continue;
      uint8_t* dst = target_.at(origin_.x + x, origin_.y + y);
      const float sa = cover * static_cast<float>(color.a) / 255.0f;
      const float da = static_cast<float>(dst[3]) / 255.0f;
      const float oa = sa + da * (1.0f - sa);
      if (oa <= 0.0f) continue;
      const uint8_t src[3] = {color.r, color.g, color.b};
      for (int c = 0; c < 3; ++c) {
        const float v = (src[c] * sa + dst[c] * da * (1.0f - sa)) / oa;
        dst[c] = static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
      }
      dst[3] = static_cast<uint8_t>(std::lround(oa * 255.0f));
    }
  }
}

float IconPainter::circleDistance(glm::vec2 p, glm::vec2 c, float r) {
  return glm::length(p - c) - r;
}

float IconPainter::roundRectDistance(glm::vec2 p, glm::vec2 min, glm::vec2 max, float radius) {
  const glm::vec2 c = (min + max) * 0.5f;
  const glm::vec2 half = (max - min) * 0.5f - glm::vec2(radius);
  const glm::vec2 q = glm::abs(p - c) - half;
  return glm::length(glm::max(q, glm::vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float IconPainter::segmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-9f), 0.0f, 1.0f);
  return glm::length(p - (a + ab * t));
}

float IconPainter::polygonDistance(glm::vec2 p, const std::vector<glm::vec2>& pts) {
  float d = INFINITY;
  bool inside = false;
  for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
    d = std::min(d, segmentDistance(p, pts[j], pts[i]));
    if ((pts[i].y > p.y) != (pts[j].y > p.y) &&
        p.x < (pts[j].x - pts[i].x) * (p.y - pts[i].y) / (pts[j].y - pts[i].y) + pts[i].x)
      inside = !inside;
  }
  return inside ? -d : d;
}

void IconPainter::circle(glm::vec2 c, float r, Color32 color) {
  fill([=](glm::vec2 p) { return circleDistance(p, c, r); }, color);
}

void IconPainter::ring(glm::vec2 c, float r, float width, Color32 color) {
  fill([=](glm::vec2 p) { return std::abs(glm::length(p - c) - r) - width * 0.5f; }, color);
}

void IconPainter::ellipse(glm::vec2 c, glm::vec2 radii, Color32 color) {
  // Scaled circle distance: close enough to exact for the mild ellipses icons use.
  const float k = std::min(radii.x, radii.y);
  fill([=](glm::vec2 p) { return (glm::length((p - c) / radii) - 1.0f) * k; }, color);
}

void IconPainter::roundRect(glm::vec2 min, glm::vec2 max, float radius, Color32 color, float soft) {
  fill([=](glm::vec2 p) { return roundRectDistance(p, min, max, radius); }, color, soft);
}

void IconPainter::polygon(const std::vector<glm::vec2>& points, Color32 color) {
  if (points.size() < 3) return;
  fill([&](glm::vec2 p) { return polygonDistance(p, points); }, color);
}

void IconPainter::line(glm::vec2 a, glm::vec2 b, float width, Color32 color) {
  fill([=](glm::vec2 p) { return segmentDistance(p, a, b) - width * 0.5f; }, color);
}

void IconPainter::bleed(Bitmap& bm) {
  if (bm.channels != 4) return;
  const Bitmap src = bm;
  for (int y = 0; y < bm.height; ++y)
    for (int x = 0; x < bm.width; ++x) {
      if (src.at(x, y)[3] != 0) continue;
      for (int k = 0; k < 9; ++k) {
        const int nx = x + k % 3 - 1, ny = y + k / 3 - 1;
        if (nx < 0 || ny < 0 || nx >= bm.width || ny >= bm.height) continue;
        const uint8_t* n = src.at(nx, ny);
        if (n[3] == 0) continue;
        std::copy_n(n, 3, bm.at(x, y));
        break;
      }
    }
}

}  // namespace plat
