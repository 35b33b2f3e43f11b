#pragma once

#include <functional>
#include <string_view>

namespace plat {

// Where the storage layer reports its problems. Kept as a plain callable so the game's own log can
// plug in without the storage layer knowing it; an empty one drops the lines.
using StorageLog = std::function<void(std::string_view)>;

}  // namespace plat
