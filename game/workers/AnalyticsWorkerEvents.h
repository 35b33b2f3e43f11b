#pragma once

#include <string>

#include "game/services/Analytics.h"
#include "game/workers/IWorkerEvents.h"

namespace bakery {

// Hiring as the analytics hear it: each worker bought is an item purchased. The award reports
// wait for the awards.
class AnalyticsWorkerEvents final : public IWorkerEvents {
 public:
  explicit AnalyticsWorkerEvents(Analytics& analytics) : analytics_(analytics) {}

  void workerHired() override {}
  void workerUpgraded() override {}
  void itemPurchased(int floor, const std::string& shop, const std::string& type, int coinsAfter,
                     int price) override {
    analytics_.itemPurchased(floor, shop, type, coinsAfter, price);
  }

 private:
  Analytics& analytics_;
};

}  // namespace bakery
