#pragma once

#include "platform/scene/Object.h"

namespace bakery {

class Collectible;
class ICarrier;

// Decides whether a unit takes an item that touches its stack; a refusing policy has done its
// own work by then (cash credited, a flight to the HUD started).
class CollectibleTypeSO : public plat::Object {
 public:
  virtual ~CollectibleTypeSO() = default;
  virtual bool canPickup(Collectible& item, ICarrier& unit);
  // The item was taken into a stack: once per pick-up, after the stack found room for it.
  virtual void accepted(Collectible& /*item*/) {}
};

}  // namespace bakery
