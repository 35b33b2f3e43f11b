#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace bakery {

// A closed loop of points on a floor that customers (and the cashier) walk along. The points
// are scene objects under the floor, so they move with it.
class CustomerWay : public plat::Component {
 public:
  std::vector<plat::Weak<plat::GameObject>> points;

  int count() const { return static_cast<int>(points.size()); }
  // World position of point `ix` (wrapping), on the ground plane of the point.
  glm::vec3 point(int ix) const;
};

}  // namespace bakery
