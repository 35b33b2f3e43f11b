#pragma once

#include <string>

namespace bakery {

// One title of the baker: from which displayed player level it is carried, and the Big Order it
// may bring (its reward share, cool-down and amount to scoop).
struct PlayerLevelData {
  int level = 0;
  std::string name;
  std::string jobDescription;
  std::string jobNameFormat;  // {0}: the customer's name
  bool bigOrders = false;
  float rewardPercentage = 0.0f;
  float timer = 0.0f;
  float goal = 0.0f;

  std::string eventName(const std::string& customer) const;
};

}  // namespace bakery
