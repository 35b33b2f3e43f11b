#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/services/ServicePackage.h"

namespace bakery {

class Log;

// The game's analytics events: each forms its parameters in a fixed order, hands them to the
// service package and then writes a "***" line to the debug log. Amounts are whole numbers
// that saturate at the 32-bit range. One instance for the run, a service of the scene.
class Analytics {
 public:
  // The package's app-analytics target.
  static constexpr int kTarget = 4;

  Analytics(plat::ServicePackage& package, const Log& log) : package_(package), log_(log) {}

  void missionStarted(int num, int lvl, double coins, double gems, double cost, double totcoins);
  void missionCompleted(int num, int lvl, double coins, double gems, double totcoins);
  void shopUnlocked(int num, const std::string& shopType, double coins, double cost);
  void itemPurchased(int num, const std::string& shopType, const std::string& purchaseType,
                     double coins, double cost);
  void cookieMonsterCompleted(int num);
  void levelUpChoice(int num, int lvl, int choise);
  void openFirstMenu(int num);
  void openFirstAward(int num);
  void collectAward(int num, int rank, int id);
  void bakersChoice(int num, int id);
  // No location (nullopt or ""): a developer's mistake, reported with the debug break, nothing
  // sent. The location " " means "do not count": nothing sent or logged.
  void impression(int num, std::optional<std::string_view> loc, bool ar);
  void userExperience(const std::string& eventName);
  void managersOfficeUnlocked(int num, int id);
  void portalUnlocked(int num, int id);
  void portalUsed(int from, int to);

 private:
  void send(const std::string& name, const plat::EventParams& params);

  plat::ServicePackage& package_;
  const Log& log_;
};

}  // namespace bakery
