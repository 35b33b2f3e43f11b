#include "content/production/ProductionRunKit.h"

#include "game/status/GameStatusSO.h"
#include "game/production/Collectible.h"
#include "game/production/ICarrier.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace content {

bool GemPurse::canPickup(bakery::Collectible& item, bakery::ICarrier& unit) {
  if (!unit.isPlayer()) return false;
  if (status) status->rewardGems(1.0f);
  if (plat::Collider* c = item.collider.get()) c->setEnabled(false);
  item.vanish();
  return false;
}

ProductionRunKit::ProductionRunKit() {
  bakery::CollectibleTypeSO* purse = &gems;
  gem = plat::Template("gem", [inner = kit.gem, purse](plat::Scene& s) -> plat::GameObject& {
    plat::GameObject& g = inner.build(s);
    if (auto* c = g.getComponent<bakery::Collectible>()) c->type = purse;
    return g;
  });
}

}  // namespace content
