#pragma once

#include <cstdint>
#include <filesystem>

namespace app {

// A sum over the game's configuration files (names and bytes, in a fixed order): a record made
// with other prices or products cannot be played again as it was.
std::uint64_t contentChecksum(const std::filesystem::path& dir);

}  // namespace app
