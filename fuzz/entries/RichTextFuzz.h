#pragma once

#include <string>
#include <string_view>

namespace bakery::fuzz {

// Feeds one input to the rich-text parser as a label's UTF-8 text. Returns what went wrong, or
// nothing.
class RichTextFuzz {
 public:
  static std::string run(std::string_view input);
};

}  // namespace bakery::fuzz
