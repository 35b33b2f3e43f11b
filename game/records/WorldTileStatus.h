#pragma once

#include <vector>

#include "game/records/UnlockableStatus.h"

namespace bakery {

// A floor as the world sees it: its unlock state and its measured ways.
class WorldTileStatus : public RecordOf<WorldTileStatus, UnlockableStatus> {
 public:
  static constexpr const char* kTypeName = "WorldTileStatus";

  std::vector<float> wayWork;
  std::vector<float> waySell;

  template <class Self, class Visit>
  static void fields(Self& s, Visit& v) {
    UnlockableStatus::fields(s, v);
    v("wayWork", s.wayWork, limits::kAmount);
    v("waySell", s.waySell, limits::kAmount);
  }
};

}  // namespace bakery
