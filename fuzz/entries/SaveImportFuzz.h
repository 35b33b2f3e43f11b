#pragma once

#include <string>
#include <string_view>

namespace bakery::fuzz {

// Feeds one input to `bakery save import` as the file to import, over a save that already holds a
// few records. Returns what went wrong, or nothing.
class SaveImportFuzz {
 public:
  static std::string run(std::string_view input);
  // The save the import lands on: a few records and counters as the game writes them.
  static void writeExistingSave(const std::string& dataDir);
};

}  // namespace bakery::fuzz
