#pragma once

#include <string>

#include "game/services/Analytics.h"
#include "game/status/GameStatusReportSO.h"
#include "game/workers/IWorkerEvents.h"

namespace bakery {

// Hiring as the rest of the game hears it: each worker bought is an item purchased for the
// analytics, and each hire or upgrade a report for the awards (when there are awards).
class AnalyticsWorkerEvents final : public IWorkerEvents {
 public:
  explicit AnalyticsWorkerEvents(Analytics& analytics) : analytics_(analytics) {}

  GameStatusReportSO* report = nullptr;

  void workerHired() override {
    if (report) report->workerHired();
  }
  void workerUpgraded() override {
    if (report) report->workerUpgraded();
  }
  void itemPurchased(int floor, const std::string& shop, const std::string& type, int coinsAfter,
                     int price) override {
    analytics_.itemPurchased(floor, shop, type, coinsAfter, price);
  }

 private:
  Analytics& analytics_;
};

}  // namespace bakery
