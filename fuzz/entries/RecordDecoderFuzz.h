#pragma once

#include <string>
#include <string_view>

namespace bakery::fuzz {

// Feeds one input to the save's record decoders three ways: as a stored entry (Base64 of GZip of
// JSON), as GZip bytes and as JSON text, each into every record type of the save, and through the
// game's load of an entry from the settings store. Returns what went wrong, or nothing.
class RecordDecoderFuzz {
 public:
  static std::string run(std::string_view input);
};

}  // namespace bakery::fuzz
