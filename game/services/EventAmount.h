#pragma once

#include <climits>
#include <cmath>

namespace bakery {

// An amount (coins, gems, a price) as the whole number an event carries: the fraction is
// dropped, and balances beyond the 32-bit range late in the game report the range's end
// instead of wrapping.
inline int eventAmount(double amount) {
  if (std::isnan(amount)) return 0;
  if (amount >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (amount <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(amount);
}

}  // namespace bakery
