#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "game/world/PaymentRun.h"
#include "game/world/PriceFormulaSO.h"

namespace bakery {
namespace {

struct PriceCase {
  const char* name;
  float base, increment, inflationB, inflationI;
  int level;
  float expected;
};

class PriceFormulaTable : public ::testing::TestWithParam<PriceCase> {};

TEST_P(PriceFormulaTable, RoundsToItsSignificantDigits) {
  const PriceCase& c = GetParam();
  PriceFormulaSO f(c.base, c.increment, c.inflationB, c.inflationI);
  const float price = f.getPrice(c.level);
  EXPECT_FLOAT_EQ(price, c.expected) << c.name;
  EXPECT_LE(price, PriceFormulaSO::kMaxPrice);
}

INSTANTIATE_TEST_SUITE_P(
    Prices, PriceFormulaTable,
    ::testing::Values(PriceCase{"below level 0 is free", 100, 400, 1.5f, 1.5f, -1, 0},
                      PriceCase{"level 0 is the floored base", 100.7f, 400, 1.5f, 1.5f, 0, 100},
                      PriceCase{"two digits: 380.2 -> 380", 100, 50, 1.15f, 1.15f, 3, 380},
                      PriceCase{"no increment: no rounding", 100, 0, 2, 1, 3, 800},
                      PriceCase{"no inflation: no rounding", 100, 400, 1, 1, 3, 1300},
                      PriceCase{"floor 2 of the economy", 100, 400, 1.5f, 1.5f, 1, 750},
                      PriceCase{"floor 3 of the economy", 100, 400, 1.5f, 1.5f, 2, 2000},
                      PriceCase{"8606.25 -> 8600", 100, 400, 1.5f, 1.5f, 4, 8600},
                      PriceCase{"below ten: step 1", 3.7f, 2, 1, 1.5f, 1, 6},
                      PriceCase{"ten million keeps three digits", 12345678, 1, 1, 2, 1, 12300000},
                      PriceCase{"ten billion keeps four digits", 1.2345678e10f, 1, 1, 2, 1,
                                1.234e10f},
                      PriceCase{"a negative raw price is free", -100, 1, 1, 2, 1, 0},
                      PriceCase{"zero base and increment", 0, 0, 1.5f, 1.5f, 5, 0}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(PriceFormula, HugeLevelsStayUnderTheCapAndRound) {
  // Raw prices pass the 32-bit integer range long before the cap: the rounding step must not wrap.
  PriceFormulaSO f(100, 400, 1.5f, 1.5f);
  float previous = 0;
  for (int level : {40, 60, 80, 150, 200, 210, 400}) {
    const float p = f.getPrice(level);
    ASSERT_TRUE(std::isfinite(p)) << level;
    EXPECT_GT(p, 0.0f) << level;
    EXPECT_LE(p, PriceFormulaSO::kMaxPrice) << level;
    EXPECT_GE(p, previous) << level;
    previous = p;
  }
  EXPECT_NEAR(f.getPrice(400), 1e37f, 1e31f);
  // Overflowing factors give the cap, not infinity.
  PriceFormulaSO wild(1e30f, 1, 1e30f, 1e30f);
  EXPECT_NEAR(wild.getPrice(2), 1e37f, 1e31f);
}

// A wallet the run takes coins from, as the game status does: what there is, at most the ask.
struct Wallet {
  float coins;
  float operator()(float amount) {
    const float taken = std::min(amount, coins);
    coins -= taken;
    return taken;
  }
};

constexpr float kStep = 0.02f;

int runToEnd(PaymentRun& run, Wallet& wallet, int maxSteps = 200) {
  int steps = 0;
  PaymentRun::Spend spend = [&](float a) { return wallet(a); };
  while (run.spending() && steps < maxSteps) {
    run.step(kStep, spend);
    ++steps;
  }
  return steps;
}

TEST(PaymentRun, PaysAThousandWithinOneSecondAtAnEvenRate) {
  PaymentRun run;
  Wallet wallet{5000};
  ASSERT_TRUE(run.begin(1000, 0, wallet.coins));
  PaymentRun::Spend spend = [&](float a) { return wallet(a); };
  for (int i = 0; i < 25; ++i) run.step(kStep, spend);
  EXPECT_NEAR(run.payed(), 500, 21);  // about half at half a second
  const int more = runToEnd(run, wallet);
  EXPECT_LE(25 + more, 51);  // one second of steps, give or take the float sum of the step
  EXPECT_TRUE(run.paidInFull());
  EXPECT_FLOAT_EQ(run.spent(), 1000);
  EXPECT_FLOAT_EQ(wallet.coins, 4000);
}

TEST(PaymentRun, ASmallDebtWaitsForItsCoinUntilTheSecondEnds) {
  PaymentRun run;
  Wallet wallet{10};
  ASSERT_TRUE(run.begin(0.4f, 0, wallet.coins));
  EXPECT_FLOAT_EQ(run.debt(), 1);
  PaymentRun::Spend spend = [&](float a) { return wallet(a); };
  EXPECT_TRUE(run.step(kStep, spend)) << "not forgiven on the first step";
  EXPECT_FLOAT_EQ(run.payed(), 0);
  runToEnd(run, wallet);
  EXPECT_GE(run.time(), 0.99f);
  EXPECT_TRUE(run.paidInFull());
  EXPECT_FLOAT_EQ(wallet.coins, 9.6f);
}

TEST(PaymentRun, RunningOutOfCoinsStopsWithWhatWasPaid) {
  PaymentRun run;
  Wallet wallet{300};
  ASSERT_TRUE(run.begin(1000, 0, wallet.coins));
  runToEnd(run, wallet);
  EXPECT_FALSE(run.spending());
  EXPECT_FLOAT_EQ(run.payed(), 300);
  EXPECT_FLOAT_EQ(run.spent(), 300);
  EXPECT_FLOAT_EQ(wallet.coins, 0);
}

TEST(PaymentRun, StartsOnlyWithCoinsAndOnlyOnce) {
  PaymentRun run;
  EXPECT_FALSE(run.begin(100, 0, 0)) << "nothing in hand";
  EXPECT_TRUE(run.begin(100, 20, 50));
  EXPECT_FLOAT_EQ(run.debt(), 80);
  Wallet wallet{50};
  run.step(kStep, [&](float a) { return wallet(a); });
  const float paid = run.payed();
  EXPECT_FALSE(run.begin(100, 0, 50)) << "a second collider of the tag must not restart it";
  EXPECT_FLOAT_EQ(run.payed(), paid);
}

}  // namespace
}  // namespace bakery
