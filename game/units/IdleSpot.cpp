#include "game/units/IdleSpot.h"

#include "game/units/WayPoint.h"

namespace bakery {

WayPoint* IdleSpot::point(int ix) const {
  if (ix < 0 || ix >= places()) return nullptr;
  return idlePoints[static_cast<size_t>(ix)].get();
}

}  // namespace bakery
