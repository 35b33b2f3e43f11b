#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace bakery {

class Way;

// The ways of one floor: the enter way, the work ways (loops between the pans and the display)
// and the sell ways (to the register and back).
class WayManager : public plat::Component {
 public:
  plat::Weak<Way> wayEnter;
  std::vector<plat::Weak<Way>> waySell;
  std::vector<plat::Weak<Way>> wayWork;

  // Work way `num` of however many there are; none when the floor has no work ways.
  Way* wayWorkAt(int num) const;
  // Sell way `num`; a number out of range (a stored choice from another floor) gives way 0.
  virtual Way* waySellAt(int num) const;
  int workWays() const { return static_cast<int>(wayWork.size()); }
  std::vector<float> workDistances() const;
  std::vector<float> sellDistances() const;
};

}  // namespace bakery
