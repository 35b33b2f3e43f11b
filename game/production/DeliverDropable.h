#pragma once

#include <functional>

namespace bakery {

class Dropable;

// Hands a dropped item to its station; `effects` is true when it arrived by a flight.
using DeliverDropable = std::function<void(Dropable& item, bool effects)>;

}  // namespace bakery
