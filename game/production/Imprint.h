#pragma once

#include <glm/vec3.hpp>

#include "game/pool/PoolItem.h"

namespace bakery {

// The mark a taken good leaves on a pan or a display.
class Imprint : public PoolItem {
 public:
  void setPosition(plat::Transform* container, const glm::vec3& pos, float yAngle);
  void setWorldPosition(plat::Transform* container, const glm::vec3& pos, float scale,
                        float yAngle);
};

}  // namespace bakery
