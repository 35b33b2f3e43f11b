#include "game/workers/WorkerPrices.h"

#include <cmath>

#include "game/world/PriceFormulaSO.h"

namespace bakery {

float WorkerPrices::basePrice(const PriceFormulaSO* hire, int floor) {
  return hire ? hire->getPrice(floor) : 0.0f;
}

float WorkerPrices::hirePrice(float base, int owned) {
  if (owned <= 0) return base;
  return std::floor(base * std::pow(kHireInflation, static_cast<float>(owned)));
}

float WorkerPrices::upgradePrice(const PriceFormulaSO* upgrade, float base, int level) {
  return upgrade ? upgrade->getPrice(base, level) : base;
}

}  // namespace bakery
