#pragma once

#include <cstdint>

#include "game/records/RecordLimits.h"

namespace bakery {

// Which pet: the shop that sold it and its place in that egg's list. (-1, -1) is an empty slot.
struct PetLocation {
  std::int32_t tile = -1;
  std::int32_t index = -1;

  template <class Self, class Visit>
  static void fields(Self& s, Visit& v) {
    v("tile", s.tile, limits::kSlot);
    v("index", s.index, limits::kSlot);
  }
};

}  // namespace bakery
