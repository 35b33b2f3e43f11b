#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace bakery {

class WayPoint;

// A place where a floor's workers rest while its display is full: a bench or a standing spot,
// its places and the animation they play there.
class IdleSpot : public plat::Component {
 public:
  std::string animationTrigger;
  std::vector<plat::Weak<WayPoint>> idlePoints;

  int places() const { return static_cast<int>(idlePoints.size()); }
  // Place `ix`, or none when it is gone or out of range.
  WayPoint* point(int ix) const;
};

}  // namespace bakery
