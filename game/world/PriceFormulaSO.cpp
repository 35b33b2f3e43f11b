#include "game/world/PriceFormulaSO.h"

#include <algorithm>
#include <cmath>

namespace bakery {

float PriceFormulaSO::getPrice(float base, int level) const {
  if (level < 0) return 0.0f;
  const float lv = static_cast<float>(level);
  float a = std::pow(inflationFactorB, lv);
  if (!(a > 0.0f)) a = 1.0f;
  float b = std::pow(inflationFactorI, lv);
  if (!(b > 0.0f)) b = 1.0f;
  float raw = a * base + increment * lv * b;
  // An overflow reads as infinity, which the cap catches too; NaN is no price at all.
  if (std::isnan(raw) || raw <= 0.0f) return 0.0f;
  raw = std::min(raw, kMaxPrice);
  if ((a == 1.0f && inflationFactorI == 1.0f) || level == 0 || increment == 0.0f)
    return std::floor(raw);
  return roundPrice(raw);
}

float PriceFormulaSO::roundPrice(float raw) {
  if (!(raw > 0.0f)) return 0.0f;
  const int d = static_cast<int>(std::log10(raw));
  int k = d - 1;
  if (k >= 6) k -= k / 3 - 1;
  // Floating point: ten to the k passes the 32-bit integer range long before the cap.
  const double step = std::max(1.0, std::floor(std::pow(10.0, k)));
  return static_cast<float>(step * std::floor(static_cast<double>(raw) / step));
}

void PriceFormulaSO::setParams(float bp2, float incr, float infb, float infi) {
  basePrice = bp2;
  increment = incr;
  inflationFactorB = infb;
  inflationFactorI = infi;
}

}  // namespace bakery
