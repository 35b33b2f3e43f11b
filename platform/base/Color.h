#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace plat {

// An RGBA colour of floats, nominally 0..1 (HDR values above 1 are kept).
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1.0f)
      : r(red), g(green), b(blue), a(alpha) {}
  explicit Color(const glm::vec4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  // From 8-bit channels.
  static Color fromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
  // From 0xRRGGBB, opaque: the form rich-text colour tags write.
  static Color fromRgbHex(uint32_t rgb);

  glm::vec4 vec() const { return {r, g, b, a}; }
  // The same colour with another alpha.
  Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Each channel rounded to 0..255, clamped first.
  void toBytes(uint8_t out[4]) const;
  uint32_t toRgbaHex() const;

  // Channel-wise blend with the factor clamped to [0, 1].
  static Color lerp(const Color& a, const Color& b, float t);
  static Color lerpUnclamped(const Color& a, const Color& b, float t);

  friend Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
  friend Color operator*(const Color& x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
  friend Color operator+(const Color& x, const Color& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
  }
  // Approximate, with the game-wide tolerance (see math::kApproxSqrTolerance).
  friend bool operator==(const Color& x, const Color& y);
};

}  // namespace plat
