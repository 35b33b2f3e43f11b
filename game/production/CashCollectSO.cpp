#include "game/production/CashCollectSO.h"

#include "game/debug/Log.h"
#include "game/production/CashPile.h"
#include "game/production/ICarrier.h"
#include "game/status/GameStatusSO.h"
#include "game/ui/PopupMessagePool.h"
#include "platform/base/Format.h"
#include "platform/base/Random.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace bakery {

bool CashCollectSO::canPickup(Collectible& item, ICarrier& unit) {
  auto* pile = dynamic_cast<CashPile*>(&item);
  if (!pile) {
    // Wired to something that is no pile: it has no worth to pay, so nothing is paid.
    Log::reportIn(item.scene(), "cash pick-up: '" + item.gameObject().name() +
                                    "' is not a cash pile; nothing is paid for it");
    return false;
  }
  return collect(*pile, unit);
}

bool CashCollectSO::collect(CashPile& item, ICarrier& unit) {
  CashDropData& data = item.payload;
  if (data.paid) return false;
  const float coins = item.worth();
  data.paid = true;
  // Out of reach at once: the pile is still shrinking away when the next stack sweeps by.
  if (plat::Collider* c = item.collider.get()) c->setEnabled(false);
  if (gameStatus) gameStatus->rewardCoins(coins);
  if (!unit.applyEffects()) {
    item.discard();
    return false;
  }
  const std::string text = plat::format(formatValue, data.faceValue(item.value));
  const bool gold = data.gold;
  glm::vec3 at = item.transform().position();
  if (random) {
    const glm::vec2 r = random->insideUnitCircle() * randomRadius;
    at.x += r.x;
    at.y += r.y;
  }
  item.vanish();
  PopupMessagePool* pool = messagePoolA ? messagePoolA->value.get() : nullptr;
  if (pool) pool->display(at, text, gold);
  return false;
}

}  // namespace bakery
