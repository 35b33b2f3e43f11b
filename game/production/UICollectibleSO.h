#pragma once

#include "game/production/CollectibleTypeSO.h"
#include "game/signals/GameEvent.h"

namespace bakery {

class Dropable;
class GameStatusSO;

// A reward lying in the world (a gem, a coin): it never enters a stack. Touched by a unit that
// is seen, it flies to the HUD collector and pays on arrival; otherwise it pays at once.
class UICollectibleSO : public CollectibleTypeSO {
 public:
  GameStatusSO* gameStatus = nullptr;
  // Carries the item to the HUD collector; with nobody listening the reward pays at once.
  GameEventComponentSO* uiCollector = nullptr;

  bool canPickup(Collectible& item, ICarrier& unit) override;
  // Credits the reward.
  virtual void complete(Dropable& item) = 0;
};

}  // namespace bakery
