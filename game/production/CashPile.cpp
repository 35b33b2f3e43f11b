#include "game/production/CashPile.h"

#include "game/production/CashDropData.h"
#include "platform/scene/GameObject.h"

namespace bakery {

void CashPile::makeItGold(bool gold) {
  gold_ = gold;
  if (plat::GameObject* g = goldBar.get()) g->setActive(gold);
  if (plat::GameObject* b = bills.get()) b->setActive(!gold);
}

CashDropData* CashPile::data() {
  return std::any_cast<CashDropData>(&param);
}
const CashDropData* CashPile::data() const {
  return std::any_cast<CashDropData>(&param);
}

void CashPile::onDisable() {
  if (CashDropData* d = data())
    if (d->discarded) {
      // A copy: the callback may replace the payload.
      auto discarded = d->discarded;
      discarded(*this);
    }
  Collectible::onDisable();
}

}  // namespace bakery
