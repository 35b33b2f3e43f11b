#pragma once

namespace bakery {

// The analytics events of the player level.
class IPlayerAnalytics {
 public:
  virtual ~IPlayerAnalytics() = default;
  // An upgrade was chosen at a level-up: the newest bought floor, the new displayed level, and
  // 0 for a carrying slot or 1 for speed.
  virtual void levelUpChoice(int floor, int plevel, int choice) = 0;
};

}  // namespace bakery
