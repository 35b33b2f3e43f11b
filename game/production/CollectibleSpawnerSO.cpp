#include "game/production/CollectibleSpawnerSO.h"

#include <utility>

#include "game/production/Collectible.h"

namespace bakery {

void CollectibleSpawnerSO::accepted(Collectible& item) {
  // Taken out before the call: it may set a new one, and it never runs twice for one good.
  auto done = std::exchange(item.typeProcessComplete, nullptr);
  if (done) done(item);
}

}  // namespace bakery
