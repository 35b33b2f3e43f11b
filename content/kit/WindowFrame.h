#pragma once

#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

namespace plat {
class RectTransform;
}

namespace content {

class HudKit;

// How a window's title plate is drawn: its share of the panel's width and the title's size.
struct TitlePlate {
  float widthShare = 0.78f;
  float textSize = 68.0f;
};

// A popup window's frame: the full-screen root (which carries the window component), the
// panel that grows, and its coloured title plate riding on the panel's top edge.
struct WindowFrame {
  plat::RectTransform* root = nullptr;
  plat::RectTransform* panel = nullptr;

  static WindowFrame build(HudKit& kit, const std::string& name, glm::vec2 size,
                           const std::string& title, uint32_t titleColor, TitlePlate plate = {});
};

}  // namespace content
