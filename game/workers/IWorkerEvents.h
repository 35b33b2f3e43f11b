#pragma once

#include <string>

namespace bakery {

// What hiring tells the rest of the game: the award reports and the purchase event.
class IWorkerEvents {
 public:
  virtual ~IWorkerEvents() = default;
  virtual void workerHired() = 0;
  virtual void workerUpgraded() = 0;
  // A worker bought in a hut: `type` is "hire" or "upgrade"; the amounts are whole coins.
  virtual void itemPurchased(int floor, const std::string& shop, const std::string& type,
                             int coinsAfter, int price) = 0;
};

}  // namespace bakery
