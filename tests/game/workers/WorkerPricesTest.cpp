/*
 * Pins the hire and upgrade prices of workers to worked values; both grow by a power and are then
 * rounded down.
 */
#include <gtest/gtest.h>

#include "game/workers/WorkerPrices.h"
#include "game/world/PriceFormulaSO.h"

namespace bakery::testing {
namespace {

TEST(WorkerPrices, EachWorkerOwnedMakesTheNextHireHalfAsDearAgain) {
  const PriceFormulaSO hire{20, 60, 1.6f, 1.4f};
  const float base = WorkerPrices::basePrice(&hire, 0);
  ASSERT_FLOAT_EQ(base, 20.0f);
  struct Case {
    int owned;
    float price;
  };
  // With three owned, 20 x 1.5 x 1.5 x 1.5 = 67.5 is cut to 67.
  for (const Case c : {Case{0, 20}, Case{1, 30}, Case{2, 45}, Case{3, 67}})
    EXPECT_FLOAT_EQ(WorkerPrices::hirePrice(base, c.owned), c.price) << c.owned << " owned";
  // floor(price x 1.5^3) for a base that does not divide evenly.
  EXPECT_FLOAT_EQ(WorkerPrices::hirePrice(110.0f, 3), 371.0f);
}

TEST(WorkerPrices, UpgradesInflateTheFloorsHirePriceByLevel) {
  const PriceFormulaSO upgrade{0, 0, 1.6f, 1.0f};
  struct Case {
    int level;
    float price;
  };
  // 20 x 1.6^level: 81.92 becomes 81 at level 3, so rounding to the nearest would fail.
  for (const Case c : {Case{1, 32}, Case{2, 51}, Case{3, 81}, Case{4, 131}})
    EXPECT_FLOAT_EQ(WorkerPrices::upgradePrice(&upgrade, 20.0f, c.level), c.price)
        << "level " << c.level;
}

}  // namespace
}  // namespace bakery::testing
