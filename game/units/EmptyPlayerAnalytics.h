#pragma once

#include "game/units/IPlayerAnalytics.h"

namespace bakery {

// Stands in until the analytics facade exists: every event is dropped.
class EmptyPlayerAnalytics final : public IPlayerAnalytics {
 public:
  void levelUpChoice(int, int, int) override {}
};

}  // namespace bakery
