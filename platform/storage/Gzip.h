#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/base/Outcome.h"

namespace plat {

// One RFC 1952 member, compressed at the fastest level (records are small and written often).
// Decompression stops at a size limit, so a small hostile input cannot inflate into gigabytes.
class Gzip {
 public:
  static constexpr std::size_t kDefaultMaxOutput = 16u << 20;

  static Outcome<std::string> compress(std::string_view bytes);
  static Outcome<std::string> decompress(std::string_view gz,
                                         std::size_t maxOutput = kDefaultMaxOutput);
};

}  // namespace plat
