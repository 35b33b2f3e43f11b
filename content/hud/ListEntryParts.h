#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "game/progression/JobColors.h"

namespace plat {
class Label;
class Transform;
class UiImage;
}  // namespace plat

namespace content {

class HudKit;

// What the entries of the Big Orders' and the Awards' lists share: the looks of an entry open
// and completed, and the bar under what it asks.
struct ListEntryParts {
  static bakery::JobColors colors();

  // A bar: a cream track, a filled image and the text over it.
  struct Bar {
    plat::UiImage* fill;
    plat::Label* text;
  };
  static Bar bar(HudKit& k, plat::Transform& parent, glm::vec2 anchor, glm::vec2 size,
                 glm::vec2 pos, uint32_t color, float textSize);
};

}  // namespace content
