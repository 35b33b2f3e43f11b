#pragma once

#include <functional>

#include "platform/scene/Weak.h"

namespace bakery {

class Customer;
class Dropable;

// The payload of a cash pile.
struct CashDropData {
  // Units of cash this pile stands for (1 normally).
  float multiplier = 1.0f;
  plat::Weak<Customer> customer;
  // Run when the pile's object is disabled: collected, vanished or back in its pool.
  std::function<void(Dropable&)> discarded;
  int stackNo = 0;
  // A full stack refused it: its value is already spread over the other piles.
  bool vanished = false;
  bool gold = false;
  int goldMultiplier = 1;
  // Credited once: a vanishing pile stays touchable, and a second stack must not be paid again.
  bool paid = false;
};

}  // namespace bakery
