#include "game/production/CashCollectSO.h"

#include "game/core/status/GameStatusSO.h"
#include "game/production/CashDropData.h"
#include "game/production/Collectible.h"
#include "game/production/ICarrier.h"
#include "game/ui/PopupMessagePool.h"
#include "platform/base/Format.h"
#include "platform/base/Random.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace bakery {

bool CashCollectSO::canPickup(Collectible& item, ICarrier& unit) {
  auto* data = std::any_cast<CashDropData>(&item.param);
  if (data && data->paid) return false;
  const float multiplier = data ? data->multiplier : 1.0f;
  const bool gold = data && data->gold;
  const int goldFactor = gold ? data->goldMultiplier : 1;
  const float coins = multiplier * static_cast<float>(item.value) * static_cast<float>(goldFactor);
  if (data) data->paid = true;
  // Out of reach at once: the pile is still shrinking away when the next stack sweeps by.
  if (plat::Collider* c = item.collider.get()) c->setEnabled(false);
  if (gameStatus) gameStatus->rewardCoins(coins);
  if (!unit.applyEffects()) {
    item.discard();
    return false;
  }
  glm::vec3 at = item.transform().position();
  if (random) {
    const glm::vec2 r = random->insideUnitCircle() * randomRadius;
    at.x += r.x;
    at.y += r.y;
  }
  item.vanish();
  PopupMessagePool* pool = messagePoolA ? messagePoolA->value.get() : nullptr;
  if (pool) pool->display(at, plat::format(formatValue, item.value * goldFactor), gold);
  return false;
}

}  // namespace bakery
