#include "game/ui/AmountText.h"

#include <cmath>
#include <cstdio>

#include "game/services/PlayerOptionsSO.h"
#include "game/ui/CompactAmount.h"

namespace bakery {

std::string fullAmount(float amount) {
  if (!std::isfinite(amount)) return compactAmount(amount);
  // Rounded as the compact text rounds its small amounts; a double holds any float's digits.
  char digits[64];
  const int n = std::snprintf(digits, sizeof digits, "%.0f", std::fabs(std::round(double(amount))));
  std::string out;
  if (amount <= -0.5f) out += '-';
  for (int i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string amountText(float amount, const PlayerOptionsSO* options) {
  if (options && options->notation() == PlayerOptions::kFull) return fullAmount(amount);
  return compactAmount(amount);
}

}  // namespace bakery
