#pragma once

#include <glm/glm.hpp>

#include "platform/text/Bitmap.h"

namespace plat {

// A picture inside a texture. UVs run top-left to bottom-right in texture rows; `size` and
// `border` are in pixels of the texture, the border (left, bottom, right, top) being the part
// that a sliced image keeps unstretched.
struct Sprite {
  const Bitmap* texture = nullptr;
  glm::vec2 uvMin{0};
  glm::vec2 uvMax{1};
  glm::vec2 size{0};
  glm::vec4 border{0};

  bool valid() const { return texture != nullptr; }
  bool hasBorder() const { return border.x + border.y + border.z + border.w > 0; }
};

}  // namespace plat
