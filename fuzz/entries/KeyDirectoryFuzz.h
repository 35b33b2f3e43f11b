#pragma once

#include <string>
#include <string_view>

namespace bakery::fuzz {

// Feeds one input to the key directory reader as the bytes of its "database" file, then adds keys
// the way the diagnostic does and reads them back. Returns what went wrong, or nothing.
class KeyDirectoryFuzz {
 public:
  static std::string run(std::string_view input);
};

}  // namespace bakery::fuzz
