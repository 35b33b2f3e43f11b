/*
 * Stores the upgrade totals as a record whose single field list serves both writing and reading; a
 * member missing from a save keeps the value it had, which is zero in a new object.
 */
#pragma once

#include <cstdint>

#include "game/records/RecordFields.h"

namespace bakery {

// The upgrades the player picked at level-ups.
class PlayerUpgradeProgess : public RecordOf<PlayerUpgradeProgess> {
 public:
  static constexpr const char* kTypeName = "PlayerUpgradeProgess";

  std::int32_t level = 0;
  float speedBoost = 0;
  std::int32_t speedBoostCount = 0;
  std::int32_t capacityBoost = 0;

  template <class Self, class Visit>
  static void fields(Self& s, Visit& v) {
    v("level", s.level, limits::kLevel);
    v("speedBoost", s.speedBoost, limits::kAmount);
    v("speedBoostCount", s.speedBoostCount, limits::kCount);
    v("capacityBoost", s.capacityBoost, limits::kCount);
  }
};

}  // namespace bakery
