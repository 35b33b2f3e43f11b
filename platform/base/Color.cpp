#include "platform/base/Color.h"

#include <cmath>

#include "platform/base/Vectors.h"

namespace plat {
namespace {

uint8_t toByte(float v) {
  if (!(v > 0.0f)) return 0;  // also NaN
  if (v >= 1.0f) return 255;
  return static_cast<uint8_t>(std::lround(v * 255.0f));
}

}  // namespace

Color Color::fromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

Color Color::fromRgbHex(uint32_t rgb) {
  return fromBytes((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
}

void Color::toBytes(uint8_t out[4]) const {
  out[0] = toByte(r);
  out[1] = toByte(g);
  out[2] = toByte(b);
  out[3] = toByte(a);
}

uint32_t Color::toRgbaHex() const {
  uint8_t c[4];
  toBytes(c);
  return (uint32_t(c[0]) << 24) | (uint32_t(c[1]) << 16) | (uint32_t(c[2]) << 8) | c[3];
}

Color Color::lerp(const Color& a, const Color& b, float t) {
  return lerpUnclamped(a, b, math::clamp01(t));
}

Color Color::lerpUnclamped(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

bool operator==(const Color& x, const Color& y) {
  return math::approxEqual(x.vec(), y.vec());
}

}  // namespace plat
