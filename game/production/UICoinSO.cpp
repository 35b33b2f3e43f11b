#include "game/production/UICoinSO.h"

#include <variant>

#include "game/production/Dropable.h"
#include "game/status/GameStatusSO.h"

namespace bakery {

float UICoinSO::coinsOf(const Dropable& item) {
  const float value = static_cast<float>(item.value);
  if (const auto* m = std::get_if<UICollectMultiplier>(&item.param)) return m->multiplier * value;
  return value;
}

void UICoinSO::complete(Dropable& item) {
  if (gameStatus) gameStatus->rewardCoins(coinsOf(item));
}

}  // namespace bakery
