#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace bakery {

class IdleSpot;
class Way;

// The ways of one floor: the enter way, the work ways (loops between the pans and the display)
// the sell ways (to the display, and to the floor's other delivery point) and the places where
// workers rest while the display is full.
class WayManager : public plat::Component {
 public:
  plat::Weak<Way> wayEnter;
  std::vector<plat::Weak<Way>> waySell;
  std::vector<plat::Weak<Way>> wayWork;
  std::vector<plat::Weak<IdleSpot>> idleSpots;

  // Work way `num` of however many there are; none when the floor has no work ways.
  Way* wayWorkAt(int num) const;
  // Sell way `num`; a number out of range (a stored choice from another floor) gives way 0.
  virtual Way* waySellAt(int num) const;
  int workWays() const { return static_cast<int>(wayWork.size()); }
  std::vector<float> workDistances() const;
  // What keeps workers from using these ways, or empty: the enter way, four work ways, sell
  // ways 0 (the display) and 1 (the other delivery point) of five points or more (a worker
  // called back from resting joins a sell way at its point 4), two idle spots with places.
  std::string workerWaysProblem() const;
  std::vector<float> sellDistances() const;
};

}  // namespace bakery
