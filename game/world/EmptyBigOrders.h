#pragma once

#include "game/world/IBigOrders.h"

namespace bakery {

// Stands in until Big Orders exist: there are none.
class EmptyBigOrders final : public IBigOrders {
 public:
  void initialize() override {}
  void advanceTime(float) override {}
};

}  // namespace bakery
