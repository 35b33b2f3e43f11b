#pragma once

#include <span>
#include <vector>

namespace bakery {

// Where n goods go on a display: each good's jar and the height index it lands at.
//
// Jars fill to a common level before the level rises, so the display grows evenly. While a sale
// runs the goods simply rotate over the jars from the emptiest one; otherwise the jar being sold
// from is passed by, unless it is the only jar left to take them.
struct JarPlan {
  struct Slot {
    int jar = 0;
    int height = 0;
  };

  // `counts` holds each jar's goods; `sellJar` is the jar being sold from (-1 for none).
  // `maxLayers` > 0 caps the height index (beyond limits the extra goods stack in one place).
  static std::vector<Slot> plan(std::span<const int> counts, int n, bool selling, int sellJar,
                                int maxLayers = 0);
};

}  // namespace bakery
