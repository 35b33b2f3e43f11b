#pragma once

#include "game/production/UICollectibleSO.h"

namespace bakery {

// A gem reward: one gem.
class UIGemSO : public UICollectibleSO {
 public:
  void complete(Dropable& item) override;
};

}  // namespace bakery
