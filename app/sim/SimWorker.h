#pragma once

#include <iosfwd>

#include "app/sim/SimOptions.h"

namespace app {

// One run of the simulator, in a process of its own (the configuration folder and the stop
// flag are the process's): a new game in `options.dataDir` under autoplay for
// `options.minutes`, its rows written to `options.workerFd` as CSV lines, then "end" once the
// run played to its last minute. Returns the exit status; what goes wrong goes to `err`.
int runSimWorker(const SimOptions& options, std::ostream& err);

}  // namespace app
