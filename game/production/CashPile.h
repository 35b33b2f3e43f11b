#pragma once

#include "game/production/Collectible.h"

namespace bakery {

struct CashDropData;

// A pile of cash in a cash area: bills, or a gold bar when it was paid for gold.
class CashPile : public Collectible {
 public:
  plat::Weak<plat::GameObject> bills;
  plat::Weak<plat::GameObject> goldBar;

  void makeItGold(bool gold);
  bool isGold() const { return gold_; }
  // Its payload, when it carries one.
  CashDropData* data();
  const CashDropData* data() const;

  void onDisable() override;

 private:
  bool gold_ = false;
};

}  // namespace bakery
