#pragma once

#include "game/production/CollectibleTypeSO.h"

namespace bakery {

// Always taken. The item's own completion (a good with a gem lets it out) runs once, when a
// stack takes it in: a full stack that only touches the item runs nothing.
class CollectibleSpawnerSO : public CollectibleTypeSO {
 public:
  void accepted(Collectible& item) override;
};

}  // namespace bakery
