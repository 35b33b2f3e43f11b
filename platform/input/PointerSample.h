#pragma once

#include <glm/glm.hpp>

namespace plat {

enum class PointerPhase { kDown, kMove, kUp };

// One change of the single pointer, in screen pixels with the origin bottom-left and y up.
// `cancelled` marks an up that nobody's finger made (the app lost focus mid-touch).
struct PointerSample {
  PointerPhase phase = PointerPhase::kDown;
  glm::vec2 position{0};
  bool cancelled = false;
};

}  // namespace plat
