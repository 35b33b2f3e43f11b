#include "game/world/AwakeTile.h"

#include "game/world/WorldTile.h"

namespace bakery {

void AwakeTile::moveTo(float x) {
  // The units are children of the world root, not of the floor: they are moved by the worker
  // management when it exists.
  if (WorldTile* t = tile.get()) t->moveTo(x, 0.0f, 0.0f);
}

}  // namespace bakery
