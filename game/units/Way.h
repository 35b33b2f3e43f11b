#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace plat {
class Transform;
}

namespace bakery {

class WayPoint;

// A poly-line of way points in walking order, laid out on a floor. Walkers read its points
// again whenever their floor moves.
class Way : public plat::Component {
 public:
  std::vector<plat::Weak<WayPoint>> loopPoints;

  // The points' world positions on the ground plane (y = 0), written into `out`; also
  // recomputes distance(). Points that were destroyed are left out.
  void getPoints(std::vector<glm::vec3>& out) const;
  std::vector<glm::vec3> getPoints() const;
  // Horizontal length from the first point to the last (the closing segment not counted).
  float calcDistance() const;
  float distance() const { return distance_; }
  // False for a point that is gone or out of range.
  bool canSkipPoint(int ix) const;
  plat::Transform* spawnPoint() const;
  int points() const { return static_cast<int>(loopPoints.size()); }

 private:
  mutable float distance_ = 0.0f;
};

}  // namespace bakery
