#pragma once

#include <functional>

#include "platform/scene/Weak.h"

namespace bakery {

class CashPile;
class Customer;

// The payload of a cash pile, written by its cash area.
struct CashDropData {
  // Units of cash this pile stands for (1 normally).
  float multiplier = 1.0f;
  plat::Weak<Customer> customer;
  // Run when the pile's object is disabled: collected, vanished or back in its pool.
  std::function<void(CashPile&)> discarded;
  int stackNo = 0;
  // A full stack refused it: its value is already spread over the other piles.
  bool vanished = false;
  bool gold = false;
  int goldMultiplier = 1;
  // Credited once: a vanishing pile stays touchable, and a second stack must not be paid again.
  bool paid = false;

  // The coins a pile of this payload is worth when its tag (the coins one unit is worth) is
  // `value`: every place that pays for cash asks here.
  float worth(int value) const;
  // The amount its floating text shows: one unit, gold included.
  int faceValue(int value) const { return value * goldFactor(); }
  int goldFactor() const { return gold ? goldMultiplier : 1; }
};

}  // namespace bakery
