#pragma once

#include <any>

#include <glm/vec3.hpp>

namespace bakery {

// Where one dropped item lands, and what it carries there (a jar index, a pile's data...).
struct DropParams {
  glm::vec3 destination{0.0f};
  std::any param;
};

}  // namespace bakery
