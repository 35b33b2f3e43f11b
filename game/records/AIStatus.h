#pragma once

#include <cstdint>

#include "game/records/RecordLimits.h"

namespace bakery {

// One hired worker, as kept inside the worker manager's record. Only who and where it is are
// saved; its trip timing is worked out again at every start.
struct AIStatus {
  std::int32_t tile = 0;
  std::int32_t index = 0;
  std::int32_t level = 0;
  std::int32_t deliverWay = 0;  // 0: the display; otherwise the floor's cookie monster

  template <class Self, class Visit>
  static void fields(Self& s, Visit& v) {
    v("tile", s.tile, limits::kIndex);
    v("index", s.index, limits::kIndex);
    v("level", s.level, limits::kLevel);
    v("deliverWay", s.deliverWay, limits::kWay);
  }
};

}  // namespace bakery
