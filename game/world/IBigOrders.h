#pragma once

namespace bakery {

// The Big Orders manager as the world meets it.
class IBigOrders {
 public:
  virtual ~IBigOrders() = default;
  virtual void initialize() = 0;
};

}  // namespace bakery
