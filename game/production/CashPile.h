#pragma once

#include "game/production/CashDropData.h"
#include "game/production/Collectible.h"

namespace bakery {

// A pile of cash in a cash area: bills, or a gold bar when it was paid for gold.
class CashPile : public Collectible {
 public:
  plat::Weak<plat::GameObject> bills;
  plat::Weak<plat::GameObject> goldBar;

  void makeItGold(bool gold);
  bool isGold() const { return gold_; }
  // Its payload: what it stands for and who to tell when it goes.
  CashDropData payload;
  // The coins it pays when collected.
  float worth() const { return payload.worth(value); }

  void onDisable() override;

 private:
  bool gold_ = false;
};

}  // namespace bakery
