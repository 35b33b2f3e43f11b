#include "game/units/WayPoint.h"

#include "platform/scene/Transform.h"

namespace bakery {

glm::vec3 WayPoint::position() const {
  return transform().position();
}

}  // namespace bakery
