#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bakery::fuzz {

// Feeds one input to the game's loader of its content files. The first byte picks which file the
// rest replaces; the other files are the game's own. Returns what went wrong, or nothing.
class ContentDataFuzz {
 public:
  static std::string run(std::string_view input);
  // The content files, in the order the first byte picks them.
  static const std::vector<std::string>& files();
};

}  // namespace bakery::fuzz
