#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/text/Font.h"
#include "platform/text/RichText.h"

namespace plat {

enum class HAlign { kLeft, kCenter, kRight };
enum class VAlign { kTop, kMiddle, kBottom };

struct TextLayoutSettings {
  float fontSize = 44;
  // The box the text is laid into; a width <= 0 means no limit (and no wrapping), a height <= 0
  // means no vertical limit.
  glm::vec2 box{0};
  HAlign hAlign = HAlign::kLeft;
  VAlign vAlign = VAlign::kTop;
  bool wrap = true;
  // Picks the largest whole size in [minSize, maxSize] at which the text fits the box.
  bool autoSize = false;
  float minSize = 10;
  float maxSize = 72;
  float lineSpacing = 1.0f;  // times the font's line height
  float spriteScale = 1.0f;  // inline icons are squares of fontSize * spriteScale
};

// A character or icon placed on its line. `pen` is the origin on the baseline in box
// coordinates: x from the box's left edge, y up from the box's top edge (so lines sit below 0).
struct PlacedChar {
  size_t source = 0;  // index into the parsed rich text
  glm::vec2 pen{0};
  float advance = 0;
  int line = 0;
};

struct TextLayoutResult {
  std::vector<PlacedChar> chars;
  float fontSize = 0;
  FontMetrics metrics;
  glm::vec2 size{0};  // widest line, height of all lines
  int lineCount = 0;
  bool fits = true;
};

// Lays rich text into lines: explicit line breaks, wrapping at spaces, between ideographs (not
// before closing or after opening punctuation), and inside a word that is wider than the box.
class TextLayout {
 public:
  // A null font measures with fallback metrics (every character a box).
  static TextLayoutResult layout(const std::vector<RichChar>& text, const Font* font,
                                 const TextLayoutSettings& settings);
  static bool isIdeographic(char32_t cp);

 private:
  static TextLayoutResult layoutAt(const std::vector<RichChar>& text, const Font* font,
                                   const TextLayoutSettings& s, float size);
};

}  // namespace plat
