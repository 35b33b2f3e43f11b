#pragma once

#include <optional>

#include "platform/base/Color.h"

namespace content {

// The colours and accessories of a generated character.
struct CharacterLook {
  enum class Hat { None, Toque, Cap };

  plat::Color skin{0.98f, 0.80f, 0.66f, 1.0f};
  plat::Color shirt{0.98f, 0.98f, 0.98f, 1.0f};
  plat::Color trousers{0.36f, 0.33f, 0.40f, 1.0f};
  plat::Color shoes{0.29f, 0.22f, 0.19f, 1.0f};
  plat::Color hair{0.33f, 0.22f, 0.15f, 1.0f};
  std::optional<plat::Color> apron;
  Hat hat = Hat::None;
  plat::Color hatColor{0.98f, 0.98f, 0.98f, 1.0f};
  float bodyWidth = 1.0f;  // 1.3 for a well-fed customer

  friend bool operator==(const CharacterLook&, const CharacterLook&) = default;

  // The baker: all in white with a tall hat.
  static CharacterLook baker();
  // A customer in one of the saturated shirts, with varied skin and hair (any index works).
  static CharacterLook customer(int variant);
  // A worker in an apron of the floor's colour, with a cap.
  static CharacterLook worker(const plat::Color& apronColor, int variant = 0);
};

}  // namespace content
