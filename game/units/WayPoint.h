#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

namespace bakery {

// One corner of a way.
class WayPoint : public plat::Component {
 public:
  glm::vec3 position() const;
  // A point a walker may pass by without stopping at it (the customers' queue uses this).
  virtual bool canSkip() const { return false; }
};

}  // namespace bakery
