#pragma once

#include <string>
#include <string_view>

#include "platform/base/Outcome.h"

namespace plat {

// Standard alphabet, "=" padding, no line breaks. Decoding is strict: anything a conforming encoder
// could not have produced (stray characters, whitespace, bad padding, stray bits) is rejected.
class Base64 {
 public:
  static std::string encode(std::string_view bytes);
  static Outcome<std::string> decode(std::string_view text);
};

}  // namespace plat
