#pragma once

#include <functional>
#include <string>

namespace bakery {

// What a price tag takes payment for, handed over by its unlockable.
struct PriceInfo {
  float cost = 0.0f;
  float payed = 0.0f;
  bool locked = false;
  std::function<void(float)> pay;  // the amount paid in one run
  std::function<void()> unlocked;  // the whole price is paid
  bool available = true;
  std::string eventDescription;

  float debt() const { return cost - payed; }
  float progress() const { return cost > 0.0f ? payed / cost : 1.0f; }
};

}  // namespace bakery
