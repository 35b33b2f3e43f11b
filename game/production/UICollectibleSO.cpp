#include "game/production/UICollectibleSO.h"

#include "game/production/Collectible.h"
#include "game/production/ICarrier.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace bakery {

bool UICollectibleSO::canPickup(Collectible& item, ICarrier& unit) {
  // A second stack touching it in the same step, or a second touch before it is pooled (or
  // after, while it waits in its pool), pays nothing: one reward, one credit.
  if (item.rewardClaimed || !item.gameObject().activeInHierarchy()) return false;
  item.rewardClaimed = true;
  if (plat::Collider* c = item.collider.get()) c->setEnabled(false);
  if (unit.applyEffects() && uiCollector && uiCollector->listenerCount() > 0) {
    item.typeProcessComplete = [this](Dropable& d) { complete(d); };
    uiCollector->rise(item);
  } else {
    item.discard();
    complete(item);
  }
  return false;
}

}  // namespace bakery
