#include "game/production/CustomerWalk.h"

#include <cmath>

#include "game/production/CustomerWay.h"
#include "platform/scene/Transform.h"

namespace bakery {

void CustomerWalk::setWay(CustomerWay* way) {
  way_.reset(way);
  wayPoint_ = 0;
}

glm::vec3 CustomerWalk::target() const {
  const CustomerWay* w = way_.get();
  return w ? w->point(wayPoint_) : glm::vec3(0.0f);
}

void CustomerWalk::setPoint(plat::Transform& t, int ix) {
  const CustomerWay* w = way_.get();
  if (!w || w->count() == 0) return;
  const int n = w->count();
  ix = ((ix % n) + n) % n;
  t.setPosition(w->point(ix));
  wayPoint_ = ix + 1 >= n ? 0 : ix + 1;
  glm::vec3 to = w->point(wayPoint_) - t.position();
  to.y = 0.0f;
  if (to.x * to.x + to.z * to.z > 1e-8f) t.setForward(to);
}

bool CustomerWalk::step(plat::Transform& t, float dt) {
  const CustomerWay* w = way_.get();
  if (!w || w->count() == 0) return false;
  const glm::vec3 goal = w->point(wayPoint_);
  glm::vec3 p = t.position();
  glm::vec3 to = goal - p;
  to.y = 0.0f;
  const float d = std::sqrt(to.x * to.x + to.z * to.z);
  const float stride = speed * dt;
  if (d <= stride + turnDistance) {
    t.setPosition({goal.x, p.y, goal.z});
    wayPoint_ = wayPoint_ + 1 >= w->count() ? 0 : wayPoint_ + 1;
    return true;
  }
  to /= d;
  t.setPosition(p + to * stride);
  t.setForward(to);
  return false;
}

}  // namespace bakery
