#pragma once

#include <filesystem>
#include <string>

namespace app {

// Writes `text` to `path` whole or not at all: to a temporary name beside it, flushed, then
// renamed over it. Empty on success, else one line saying why.
std::string writeFileAtomically(const std::filesystem::path& path, const std::string& text);

}  // namespace app
