#include "platform/base/Curve.h"

#include <algorithm>
#include <cmath>

namespace plat {

Curve::Curve(std::vector<CurveKey> keys, Interpolation mode) : keys_(std::move(keys)), mode_(mode) {
  std::erase_if(keys_, [](const CurveKey& k) {
    return !std::isfinite(k.time) || !std::isfinite(k.value) || !std::isfinite(k.inTangent) ||
           !std::isfinite(k.outTangent);
  });
  std::stable_sort(keys_.begin(), keys_.end(),
                   [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

Curve Curve::linear(std::initializer_list<std::pair<float, float>> points) {
  std::vector<CurveKey> keys;
  for (const auto& [t, v] : points) keys.push_back({t, v, 0.0f, 0.0f});
  return Curve(std::move(keys), Interpolation::Linear);
}

Curve Curve::smooth(std::initializer_list<std::pair<float, float>> points) {
  std::vector<CurveKey> keys;
  for (const auto& [t, v] : points) keys.push_back({t, v, 0.0f, 0.0f});
  std::stable_sort(keys.begin(), keys.end(),
                   [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
  for (size_t i = 1; i + 1 < keys.size(); ++i) {
    const float dt = keys[i + 1].time - keys[i - 1].time;
    const float slope = dt > 0.0f ? (keys[i + 1].value - keys[i - 1].value) / dt : 0.0f;
    keys[i].inTangent = keys[i].outTangent = slope;
  }
  return Curve(std::move(keys), Interpolation::Smooth);
}

Curve Curve::constant(float value) {
  return Curve({{0.0f, value, 0.0f, 0.0f}}, Interpolation::Linear);
}

Curve Curve::easeInOut(float t0, float v0, float t1, float v1) {
  return Curve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}}, Interpolation::Smooth);
}

float Curve::evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (!(time > keys_.front().time)) return keys_.front().value;  // also NaN
  if (time >= keys_.back().time) return keys_.back().value;
  auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                             [](float t, const CurveKey& k) { return t < k.time; });
  const CurveKey& b = *it;
  const CurveKey& a = *(it - 1);
  const float dt = b.time - a.time;
  if (!(dt > 0.0f)) return b.value;
  const float u = (time - a.time) / dt;
  if (mode_ == Interpolation::Linear) return a.value + (b.value - a.value) * u;
  const float u2 = u * u;
  const float u3 = u2 * u;
  const float h00 = 2 * u3 - 3 * u2 + 1;
  const float h10 = u3 - 2 * u2 + u;
  const float h01 = -2 * u3 + 3 * u2;
  const float h11 = u3 - u2;
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace plat
