#pragma once

#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

namespace plat {
class RectTransform;
}

namespace content {

class HudKit;

// A window of the main level: the full-screen root that carries the window component, the
// white panel that grows (with its shadow) and the coloured title plate over its top edge.
struct WindowFrame {
  plat::RectTransform* root;
  plat::RectTransform* panel;

  static WindowFrame make(HudKit& kit, const std::string& name, glm::vec2 size,
                          const std::string& title, uint32_t titleColor);
};

}  // namespace content
