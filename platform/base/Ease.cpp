#include "platform/base/Ease.h"

#include <array>
#include <cmath>

namespace plat {
namespace {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kPi = 3.14159265f;

float outBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

constexpr std::array<std::string_view, 8> kNames = {
    "linear", "inQuad", "outQuad", "inOutQuad", "outBack", "inOutBack", "outBounce", "outElastic"};

}  // namespace

float ease(Ease e, float t) {
  if (!(t > 0.0f)) return 0.0f;  // also NaN
  if (t >= 1.0f) return 1.0f;
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2.0f - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2.0f * t * t : 1.0f - 0.5f * (2.0f - 2.0f * t) * (2.0f - 2.0f * t);
    case Ease::OutBack: {
      const float s = t - 1.0f;
      return 1.0f + (kBack + 1.0f) * s * s * s + kBack * s * s;
    }
    case Ease::InOutBack: {
      const float u = 2.0f * t;
      if (u < 1.0f) return 0.5f * (u * u * ((kBackInOut + 1.0f) * u - kBackInOut));
      const float s = u - 2.0f;
      return 0.5f * (s * s * ((kBackInOut + 1.0f) * s + kBackInOut) + 2.0f);
    }
    case Ease::OutBounce:
      return outBounce(t);
    case Ease::OutElastic:
      return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * (2.0f * kPi / 3.0f)) +
             1.0f;
  }
  return t;
}

std::string_view easeName(Ease e) {
  const auto i = static_cast<size_t>(e);
  return i < kNames.size() ? kNames[i] : std::string_view("linear");
}

std::optional<Ease> easeFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Ease>(i);
  return std::nullopt;
}

}  // namespace plat
