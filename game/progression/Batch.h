#pragma once

namespace bakery {

// A number of collected Big Orders that pays gems.
struct Batch {
  int ordersToComplete = 0;
  int reward = 0;  // gems
};

}  // namespace bakery
