#pragma once

#include "game/production/CollectibleTypeSO.h"

namespace bakery {

// Always taken, and the item's own completion runs first (a good with a gem lets it out).
class CollectibleSpawnerSO : public CollectibleTypeSO {
 public:
  bool canPickup(Collectible& item, ICarrier& unit) override;
};

}  // namespace bakery
