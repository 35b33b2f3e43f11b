#pragma once

#include "game/world/TileSO.h"

namespace bakery {

// The shape of an oven's pans: a small slab whose depth is where a pan enters, holding rows by
// columns goods, delivered `deliverDistance` in front of the oven.
class PanSO : public TileSO {
 public:
  int rows = 2;
  int columns = 3;
  float deliverDistance = 1.6f;

  int capacity() const { return rows * columns; }
};

}  // namespace bakery
