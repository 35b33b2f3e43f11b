#pragma once

#include <iosfwd>

#include "app/CommandLine.h"

namespace app {

// Runs the game as the command line asks: in a window, headless, or to take a picture.
// Returns the process exit status.
int run(const CommandLine& options, std::ostream& out, std::ostream& err);

}  // namespace app
