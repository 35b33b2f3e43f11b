/*
 * Interpolates linearly at position p / 100 * (n - 1) of a sorted copy: for 10, 20, 30, 40 and p =
 * 50 that is 1.5, which gives 25.
 */
#include "app/sim/Percentile.h"

#include <algorithm>
#include <cmath>

namespace app {

std::optional<double> percentile(std::vector<double> values, double p) {
  if (values.empty()) return std::nullopt;
  std::sort(values.begin(), values.end());
  const double at = std::clamp(p, 0.0, 100.0) / 100.0 * static_cast<double>(values.size() - 1);
  const auto low = static_cast<size_t>(std::floor(at));
  const size_t high = std::min(low + 1, values.size() - 1);
  return values[low] + (values[high] - values[low]) * (at - static_cast<double>(low));
}

}  // namespace app
