#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace app {

// `bakery sim ...` (the arguments after `sim`): plays the runs, writes the CSVs, the summary and
// the plots. Returns the exit status (0 all runs finished, 1 some did not, 2 refused).
int runSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
