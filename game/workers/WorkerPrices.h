#pragma once

namespace bakery {

class PriceFormulaSO;

// What the hut asks for its workers. The floor's base hire price comes from the hire formula;
// every worker already owned on the floor makes the next one half as dear again.
struct WorkerPrices {
  static constexpr float kHireInflation = 1.5f;

  // The floor's base hire price.
  static float basePrice(const PriceFormulaSO* hire, int floor);
  // The next hire on a floor with `owned` workers.
  static float hirePrice(float base, int owned);
  // Taking a worker of `level` one level up.
  static float upgradePrice(const PriceFormulaSO* upgrade, float base, int level);
};

}  // namespace bakery
