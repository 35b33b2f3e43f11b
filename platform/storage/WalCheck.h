#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace plat {

// Looks at an SQLite write-ahead log before SQLite replays it. SQLite replays frames up to the
// first one that does not check out and silently drops the rest, which is right for a commit torn
// by a crash but, when a damaged frame sits before later commits, quietly takes the save back to
// an older state. Only the second is reported.
class WalCheck {
 public:
  // Why commits in `wal` will be dropped, or nothing when it is sound (or absent, or only torn at
  // its end).
  static std::optional<std::string> droppedCommits(const std::filesystem::path& wal);
};

}  // namespace plat
