#pragma once

#include <string>

namespace bakery {

class PlayerOptionsSO;

// An amount in full, whole, with a comma between thousands: 1,234,567.
std::string fullAmount(float amount);

// An amount as the player chose to read them: compact (1.2m) or in full; compact without options.
std::string amountText(float amount, const PlayerOptionsSO* options);

}  // namespace bakery
