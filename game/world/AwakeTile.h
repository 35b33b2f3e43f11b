#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace bakery {

class WorldTile;

// One slot of the ring: the floor object in it and the worker units standing on it.
struct AwakeTile {
  plat::Weak<WorldTile> tile;
  std::vector<plat::Weak<plat::Component>> units;
  bool spawn = false;

  bool empty() const { return !tile; }
  // Sets the floor's local position to (x, 0, 0).
  void moveTo(float x);
};

}  // namespace bakery
