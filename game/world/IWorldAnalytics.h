#pragma once

#include <string>

namespace bakery {

// The analytics events the world sends.
class IWorldAnalytics {
 public:
  virtual ~IWorldAnalytics() = default;
  virtual void missionStarted(int mission) = 0;
  // An area (pet shop, workers' hut...) was bought.
  virtual void shopUnlocked(int number, const std::string& shop, float coins, float cost) = 0;
  // A floor was bought; `floors` is the number of floors now unlocked.
  virtual void tileUnlocked(int number, int floors) = 0;
  virtual void bakersChoice(int floor, int product) = 0;
};

}  // namespace bakery
