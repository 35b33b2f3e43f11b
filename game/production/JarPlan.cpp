#include "game/production/JarPlan.h"

#include <algorithm>

namespace bakery {

std::vector<JarPlan::Slot> JarPlan::plan(std::span<const int> counts, int n, bool selling,
                                         int sellJar, int maxLayers) {
  std::vector<Slot> out;
  const int jars = static_cast<int>(counts.size());
  if (jars == 0 || n <= 0) return out;
  out.reserve(static_cast<size_t>(n));
  std::vector<int> planned(counts.begin(), counts.end());
  const auto [lo, hi] = std::minmax_element(planned.begin(), planned.end());
  const int start = static_cast<int>(lo - planned.begin());
  int level = *lo == *hi ? *hi + 1 : *hi;
  int b = start;
  int q = start;
  for (int j = 0; j < n; ++j) {
    int h = planned[static_cast<size_t>(b)];
    if (maxLayers > 0) h = std::min(h, maxLayers);
    out.push_back({b, h});
    planned[static_cast<size_t>(b)] += 1;
    if (selling) {
      q += 1;
      b = q % jars;
      continue;
    }
    int k = 0;
    while (planned[static_cast<size_t>(b)] >= level || b == sellJar) {
      k += 1;
      b = (q + k) % jars;
      if (k > jars) level += 1;
      // The level rises with every pass beyond a full turn, so only a lone jar that is also
      // being sold from keeps the search going: it takes the good after all.
      if (k > 2 * jars + 1) break;
    }
    q += k;
  }
  return out;
}

}  // namespace bakery
