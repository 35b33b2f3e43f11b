#pragma once

#include "game/workers/IWorkerEvents.h"

namespace bakery {

// Stands in until the awards and the analytics take these.
class EmptyWorkerEvents final : public IWorkerEvents {
 public:
  void workerHired() override {}
  void workerUpgraded() override {}
  void itemPurchased(int, const std::string&, const std::string&, int, int) override {}
};

}  // namespace bakery
