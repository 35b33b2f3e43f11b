#pragma once

#include <string>

namespace bakery {

// The game-wide short text of an amount: 9999, 10.0k, 1.2m, 3.4b ... up to "o" for 10^27.
std::string compactAmount(float amount);

}  // namespace bakery
