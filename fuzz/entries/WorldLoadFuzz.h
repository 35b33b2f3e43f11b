#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace bakery::fuzz {

class Findings;

// Starts the real main level on a save shaped by the input, as a player's next start would: the
// input is either a file for `bakery save import` (first byte even) or the stored text of one
// entry (first byte odd, the second picks which). Whatever the save tool accepts or the game
// finds, the level must come up with sound values and with work bounded by the floors saved, not
// by numbers in the save. libFuzzer's time and memory limits catch a start that runs away.
class WorldLoadFuzz {
 public:
  static std::string run(std::string_view input);
  // The oracle: the main level over `dataDir`, a few steps, and the rules above.
  static void startTheGame(const std::filesystem::path& dataDir, Findings& found);
};

}  // namespace bakery::fuzz
