#include "game/ui/CompactAmount.h"

#include "platform/base/Format.h"

namespace bakery {

namespace {
struct Step {
  float above;
  float divisor;
  const char* format;
};
// Compared in single precision, as the amounts are held.
constexpr Step kSteps[] = {
    {1e27f, 1e27f, "{0:#######.0}o"},  {1e24f, 1e24f, "{0:#######.0}S"},
    {1e21f, 1e21f, "{0:#######.0}s"},  {1e18f, 1e18f, "{0:#######.0}Q"},
    {1e15f, 1e15f, "{0:#######.0}q"},  {1e12f, 1e12f, "{0:#######.0}t"},
    {1e9f, 1e9f, "{0:#######.0}b"},    {999999.0f, 1e6f, "{0:#######.0}m"},
    {9999.0f, 1e3f, "{0:#######.0}k"},
};
}  // namespace

std::string compactAmount(float amount) {
  for (const Step& s : kSteps)
    if (amount > s.above) return plat::format(s.format, amount / s.divisor);
  return plat::format("{0:####0}", amount);
}

}  // namespace bakery
