#pragma once

#include "platform/scene/Object.h"

namespace plat {
class Component;
}

namespace bakery {

// Where game facts go to count towards awards. The award manager is the implementation; the
// game status only reports spent coins, other systems report the rest. `item` is the
// collectible that was picked up.
class GameStatusReportSO : public plat::Object {
 public:
  virtual void spentCoins(float coins) = 0;
  virtual void itemCollected(plat::Component& item) = 0;
  virtual void petBought() = 0;
  virtual void workerHired() = 0;
  virtual void workerUpgraded() = 0;
  virtual void playerLevelUp() = 0;
  virtual void dayPassed() = 0;
};

}  // namespace bakery
