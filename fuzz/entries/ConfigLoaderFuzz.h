#pragma once

#include <string>
#include <string_view>

namespace bakery::fuzz {

// Feeds one input to the configuration reader as the text of a content file, then reads every
// member of every object through each typed read. Returns what went wrong, or nothing.
class ConfigLoaderFuzz {
 public:
  static std::string run(std::string_view input);
};

}  // namespace bakery::fuzz
