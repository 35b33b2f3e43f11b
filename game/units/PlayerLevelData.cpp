/*
 * Builds an order's name by putting the customer into the title's format.
 */
#include "game/units/PlayerLevelData.h"

#include "platform/base/Format.h"

namespace bakery {

std::string PlayerLevelData::eventName(const std::string& customer) const {
  return plat::format(jobNameFormat, customer);
}

}  // namespace bakery
