#include "game/production/CustomerWay.h"

#include "platform/scene/GameObject.h"

namespace bakery {

glm::vec3 CustomerWay::point(int ix) const {
  const int n = count();
  if (n == 0) return transform().position();
  ix = ((ix % n) + n) % n;
  const plat::GameObject* p = points[static_cast<size_t>(ix)].get();
  return p ? p->transform().position() : transform().position();
}

}  // namespace bakery
