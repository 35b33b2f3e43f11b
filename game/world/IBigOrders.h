#pragma once

namespace bakery {

// The Big Orders manager as the world meets it.
class IBigOrders {
 public:
  virtual ~IBigOrders() = default;
  virtual void initialize() = 0;
  // Debug: every running order's timer moves on by `seconds`.
  virtual void advanceTime(float seconds) = 0;
};

}  // namespace bakery
