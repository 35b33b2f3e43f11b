#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace plat {

// One key of a curve: a value at a time, with the slopes going in and out of it.
struct CurveKey {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

// An authored curve, evaluated over its keys' times (usually 0..1). Before the first key and
// after the last the end values hold. Linear curves join keys with straight lines; smooth ones
// with cubic Hermite segments using the keys' tangents.
class Curve {
 public:
  enum class Interpolation { Linear, Smooth };

  Curve() = default;
  // Keys are sorted by time; keys with a non-finite time or value are dropped.
  Curve(std::vector<CurveKey> keys, Interpolation mode);

  // Straight segments through (time, value) points.
  static Curve linear(std::initializer_list<std::pair<float, float>> points);
  // A smooth curve through the points; each tangent is the slope between its neighbours, and
  // flat at both ends.
  static Curve smooth(std::initializer_list<std::pair<float, float>> points);
  static Curve constant(float value);
  // From v0 at t0 to v1 at t1, flat at both ends.
  static Curve easeInOut(float t0, float v0, float t1, float v1);

  // 0 for a curve without keys.
  float evaluate(float time) const;
  const std::vector<CurveKey>& keys() const { return keys_; }
  Interpolation interpolation() const { return mode_; }

 private:
  std::vector<CurveKey> keys_;
  Interpolation mode_ = Interpolation::Linear;
};

}  // namespace plat
