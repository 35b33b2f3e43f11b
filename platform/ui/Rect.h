#pragma once

#include <algorithm>

#include <glm/glm.hpp>

namespace plat {

// An axis-aligned rectangle by its minimum and maximum corners.
struct Rect {
  glm::vec2 min{0};
  glm::vec2 max{0};

  static Rect fromPosSize(glm::vec2 pos, glm::vec2 size) { return {pos, pos + size}; }
  glm::vec2 size() const { return max - min; }
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  glm::vec2 center() const { return (min + max) * 0.5f; }
  bool contains(glm::vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  bool empty() const { return !(max.x > min.x && max.y > min.y); }
  Rect intersect(const Rect& o) const {
    return {glm::max(min, o.min), glm::max(glm::max(min, o.min), glm::min(max, o.max))};
  }
  bool overlaps(const Rect& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace plat
