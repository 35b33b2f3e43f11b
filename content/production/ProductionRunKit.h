#pragma once

#include "content/production/ProductionKit.h"
#include "game/production/CollectibleTypeSO.h"
#include "platform/scene/Template.h"

namespace bakery {
class GameStatusSO;
}

namespace content {

// A gem the player touches goes straight to the purse rather than into the stack, where it
// would take a good's place; workers leave gems alone.
class GemPurse : public bakery::CollectibleTypeSO {
 public:
  bakery::GameStatusSO* status = nullptr;
  bool canPickup(bakery::Collectible& item, bakery::ICarrier& unit) override;
};

// The run's production kit: the goods' templates point into it, so it lives as long as the run.
struct ProductionRunKit {
  ProductionRunKit();
  ProductionRunKit(const ProductionRunKit&) = delete;
  ProductionRunKit& operator=(const ProductionRunKit&) = delete;

  ProductionKit kit;
  GemPurse gems;
  plat::Template gem;  // the kit's gem, paying into the purse
};

}  // namespace content
