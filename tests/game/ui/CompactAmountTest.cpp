#include <gtest/gtest.h>

#include <cmath>

#include "game/ui/AmountText.h"
#include "game/ui/CompactAmount.h"

namespace bakery {
namespace {

TEST(CompactAmount, FollowsTheTableAndItsBoundaries) {
  struct Case {
    float amount;
    const char* text;
  };
  const Case cases[] = {
      {0.0f, "0"},
      {0.4f, "0"},
      {12.5f, "13"},  // half away from zero
      {102.0f, "102"},
      {9999.0f, "9999"},
      {10000.0f, "10.0k"},
      {12345.0f, "12.3k"},
      {999999.0f, "1000.0k"},
      {1000000.0f, "1.0m"},
      {1234567.0f, "1.2m"},
      {1e9f, "1000.0m"},  // "greater than": exactly 10^9 is still millions
      {2.5e9f, "2.5b"},
      {3.3e12f, "3.3t"},
      {4.4e15f, "4.4q"},
      {5.5e18f, "5.5Q"},
      {6.6e21f, "6.6s"},
      {7.7e24f, "7.7S"},
      {8.8e27f, "8.8o"},
      {1e30f, "1000.0o"},
      {-5.0f, "-5"},
  };
  for (const Case& c : cases) EXPECT_EQ(compactAmount(c.amount), c.text) << c.amount;
}

// The full notation: whole, rounded as the compact text rounds, a comma between thousands.
TEST(FullAmount, GroupsThousandsAndRoundsLikeTheCompactText) {
  struct Case {
    float amount;
    const char* text;
  };
  const Case cases[] = {
      {0.0f, "0"},
      {0.4f, "0"},
      {12.5f, "13"},
      {999.0f, "999"},
      {1000.0f, "1,000"},
      {99999.0f, "99,999"},
      {123456.0f, "123,456"},
      {1234567.0f, "1,234,567"},
      {-1234.0f, "-1,234"},
      {-0.4f, "0"},
      {1e12f, "999,999,995,904"},  // the float the game holds, not the decimal typed
  };
  for (const Case& c : cases) EXPECT_EQ(fullAmount(c.amount), c.text) << c.amount;
}

}  // namespace
}  // namespace bakery
