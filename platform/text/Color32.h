#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/glm.hpp>

namespace plat {

// An 8-bit RGBA colour, the form vertices and pixels carry.
struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;

  bool operator==(const Color32&) const = default;

  static Color32 fromFloat(const glm::vec4& c) {
    auto ch = [](float v) {
      return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
  }
  glm::vec4 toFloat() const { return glm::vec4(r, g, b, a) / 255.0f; }
};

}  // namespace plat
