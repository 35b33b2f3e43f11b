#pragma once

#include <string>
#include <string_view>

namespace bakery::fuzz {

// Feeds one input to `bakery --replay`'s reader as the bytes of a record file, then reads every
// frame of an accepted one. Returns what went wrong, or nothing.
class ReplayRecordFuzz {
 public:
  static std::string run(std::string_view input);
};

}  // namespace bakery::fuzz
