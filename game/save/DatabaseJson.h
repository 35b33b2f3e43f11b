#pragma once

#include <string_view>

#include "platform/base/Outcome.h"
#include "platform/storage/JsonValues.h"

namespace bakery {

// A saved entry's text as a JSON value, for the tools that show and check what a save holds.
class DatabaseJson {
 public:
  // The stored text (Base64 of GZip) to its JSON value.
  static plat::Outcome<plat::Json> decode(std::string_view stored);
  // Plain JSON text to its value, refused when it nests deeper than any record.
  static plat::Outcome<plat::Json> parse(std::string_view text);
};

}  // namespace bakery
