#pragma once

#include <functional>
#include <string>

#include "game/world/IRecycle.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace bakery {

class BakeryTile;
class Cashier;
class CustomerWay;

// Puts the floor's cashier at its post once the floor has unlocked it, and takes it away on a
// floor that has not.
class CashierManager : public plat::Component, public IRecycle {
 public:
  static constexpr int kNameIndex = 4;

  plat::Weak<BakeryTile> tile;
  plat::Weak<Cashier> cashier;
  plat::Weak<CustomerWay> way;
  // The cashier's name on floor n.
  std::function<std::string(int floor)> cashierName;

  // From the oven: the floor has (or has not) reached the cashier's step.
  void enable(bool on, int num);

  void initialize() override;
  void saveStatus() override {}
  void recycle() override;

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

 private:
  int floorNumber() const;

  bool initialized_ = false;
  int iniRecycle_ = -1;
  plat::Weak<BakeryTile> registeredTile_;
};

}  // namespace bakery
