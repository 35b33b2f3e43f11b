#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/SaveTool.h"
#include "app/sim/Sim.h"

int main(int argc, char** argv) {
  // Past a file-size limit (ulimit -f) a write then fails with EFBIG instead of killing the
  // process: the save treats it as any failed commit and the progress stays in memory.
  std::signal(SIGXFSZ, SIG_IGN);
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "sim")
    return app::runSim({args.begin() + 1, args.end()}, std::cout, std::cerr);
  const app::ParseResult parsed = app::parseCommandLine(args);
  if (!parsed.error.empty()) {
    std::cerr << "bakery: " << parsed.error << "\nTry 'bakery --help'.\n";
    return 2;
  }
  if (parsed.options.help) {
    std::cout << app::usageText();
    return 0;
  }
  if (parsed.options.saveCommand)
    return app::runSaveTool(parsed.options.saveArgs, std::cout, std::cerr);
  return app::run(parsed.options, std::cout, std::cerr);
}
