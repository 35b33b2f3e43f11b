#include "game/production/CollectibleTypeSO.h"

namespace bakery {

bool CollectibleTypeSO::canPickup(Collectible& /*item*/, ICarrier& /*unit*/) {
  return true;
}

}  // namespace bakery
