#include "game/production/UIGemSO.h"

#include "game/status/GameStatusSO.h"

namespace bakery {

void UIGemSO::complete(Dropable& /*item*/) {
  if (gameStatus) gameStatus->rewardGems(1.0f);
}

}  // namespace bakery
