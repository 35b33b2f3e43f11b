#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/text/Color32.h"

namespace plat {

// One visible unit of a rich text: a character or an inline sprite, with the colour of the
// innermost open <color> span (none: the label's own colour).
struct RichChar {
  char32_t cp = 0;
  int sprite = -1;  // >= 0: the sprite of that index instead of a character
  std::optional<Color32> color;
};

// Parses "<color=#RRGGBB>", "<color=#RRGGBBAA>", "<color=name>" (nested, closed by "</color>")
// and "<sprite=N>". Anything else that looks like a tag, an unknown colour name, a stray
// "</color>" or a tag left open at the end of the text is shown as the text it is.
class RichText {
 public:
  static std::vector<RichChar> parse(std::string_view utf8);
  static std::vector<RichChar> parse(std::u32string_view text);
  // The plain form: every character as written, tags included (rich text switched off).
  static std::vector<RichChar> plain(std::string_view utf8);
  static std::optional<Color32> namedColor(std::u32string_view name);
  static std::optional<Color32> hexColor(std::u32string_view hex);  // "RRGGBB" or "RRGGBBAA"
};

}  // namespace plat
