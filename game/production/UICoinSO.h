#pragma once

#include "game/production/UICollectibleSO.h"

namespace bakery {

// A coin reward: its value, times the multiplier it may carry.
class UICoinSO : public UICollectibleSO {
 public:
  void complete(Dropable& item) override;
  static float coinsOf(const Dropable& item);
};

}  // namespace bakery
