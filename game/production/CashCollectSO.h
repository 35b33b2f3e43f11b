#pragma once

#include <string>

#include "game/production/CollectibleTypeSO.h"
#include "game/signals/Variable.h"

namespace plat {
class Random;
}

namespace bakery {

class CashPile;
class GameStatusSO;
class PopupMessagePool;

// The pick-up policy of cash piles: a pile touching a carry stack is credited at once and never
// enters the stack.
class CashCollectSO : public CollectibleTypeSO {
 public:
  std::string formatValue = "+{0}";
  float randomRadius = 0.25f;
  GameStatusSO* gameStatus = nullptr;
  VariableRefSO<PopupMessagePool>* messagePoolA = nullptr;
  // Scatters the floating texts; unset: they rise from the pile itself.
  plat::Random* random = nullptr;

  bool canPickup(Collectible& item, ICarrier& unit) override;
  // Pays the pile its worth once and puts it away; it never enters the stack.
  bool collect(CashPile& pile, ICarrier& unit);
};

}  // namespace bakery
