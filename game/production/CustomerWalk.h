#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/Weak.h"

namespace plat {
class Transform;
}

namespace bakery {

class CustomerWay;

// Walks a transform from point to point of a closed way at a steady pace, placing it directly:
// the queue and the cashier's round never meet obstacles.
class CustomerWalk {
 public:
  float speed = 2.5f;
  float turnDistance = 0.05f;

  void setWay(CustomerWay* way);
  CustomerWay* way() const { return way_.get(); }
  // Puts the walker on point `ix`, heading for the next one.
  void setPoint(plat::Transform& t, int ix);
  // One step of `dt`; true when the target point was reached (the next one is then the target).
  bool step(plat::Transform& t, float dt);
  // The point it heads for.
  int wayPoint() const { return wayPoint_; }
  glm::vec3 target() const;

 private:
  plat::Weak<CustomerWay> way_;
  int wayPoint_ = 0;
};

}  // namespace bakery
