#pragma once

#include <glm/vec3.hpp>

#include "game/production/ItemPayload.h"

namespace bakery {

// Where one dropped item lands, and what it carries there (the jar it goes into).
struct DropParams {
  glm::vec3 destination{0.0f};
  ItemPayload param;
};

}  // namespace bakery
