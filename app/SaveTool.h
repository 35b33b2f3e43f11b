#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace app {

// `bakery save list|show KEY|export FILE|import FILE|reset --yes [--data-dir DIR]`: look into,
// back up and restore the save. `args` is what follows "save". Returns the exit status: 0 done,
// 1 the save could not be read or written (also: a running game holds it), 2 a wrong command,
// key or file.
int runSaveTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
