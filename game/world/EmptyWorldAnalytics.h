#pragma once

#include "game/world/IWorldAnalytics.h"

namespace bakery {

// Stands in until the analytics facade exists: every event is dropped.
class EmptyWorldAnalytics final : public IWorldAnalytics {
 public:
  void missionStarted(int) override {}
  void shopUnlocked(int, const std::string&, float, float) override {}
  void tileUnlocked(int, int) override {}
  void bakersChoice(int, int) override {}
};

}  // namespace bakery
