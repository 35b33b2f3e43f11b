#include "game/production/CashDropData.h"

namespace bakery {

float CashDropData::worth(int value) const {
  return multiplier * static_cast<float>(value) * static_cast<float>(goldFactor());
}

}  // namespace bakery
