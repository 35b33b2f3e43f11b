#include "game/production/CashPile.h"

#include "platform/scene/GameObject.h"

namespace bakery {

void CashPile::makeItGold(bool gold) {
  gold_ = gold;
  if (plat::GameObject* g = goldBar.get()) g->setActive(gold);
  if (plat::GameObject* b = bills.get()) b->setActive(!gold);
}

void CashPile::onDisable() {
  if (payload.discarded) {
    // A copy: the callback may replace the payload.
    auto discarded = payload.discarded;
    discarded(*this);
  }
  Collectible::onDisable();
}

}  // namespace bakery
