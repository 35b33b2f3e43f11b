#pragma once

#include "platform/scene/Object.h"

namespace bakery {

// How prices grow with a level: a base and an increment, each inflated by its own factor per
// level, then rounded down to a few significant digits so prices read round.
class PriceFormulaSO : public plat::Object {
 public:
  static constexpr float kMaxPrice = 1e37f;

  PriceFormulaSO() = default;
  PriceFormulaSO(float basePrice, float increment, float inflationB, float inflationI)
      : basePrice(basePrice),
        increment(increment),
        inflationFactorB(inflationB),
        inflationFactorI(inflationI) {}

  float getPrice(int level) const { return getPrice(basePrice, level); }
  float getPrice(float base, int level) const;
  void setParams(float bp2, float incr, float infb, float infi);

  // Rounds a raw price down to its significant digits: two below ten million, then one more
  // for every further thousandfold. Exposed for the tag texts that round the same way.
  static float roundPrice(float raw);

  float basePrice = 0.0f;
  float increment = 0.0f;
  float inflationFactorB = 1.0f;
  float inflationFactorI = 1.0f;
};

}  // namespace bakery
