#include "game/production/CollectibleSpawnerSO.h"

#include "game/production/Collectible.h"

namespace bakery {

bool CollectibleSpawnerSO::canPickup(Collectible& item, ICarrier& /*unit*/) {
  if (item.typeProcessComplete) {
    // A copy: the callback may clear or replace itself.
    auto done = item.typeProcessComplete;
    done(item);
  }
  return true;
}

}  // namespace bakery
