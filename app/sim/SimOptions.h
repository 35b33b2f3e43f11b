#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace app {

// What `bakery sim` was asked to do. The worker fields are set only when `bakery sim` starts
// itself once per run (`--worker-fd`): a person never gives them.
struct SimOptions {
  bool help = false;
  double minutes = 0.0;  // game minutes per run
  uint64_t seed = 1;     // the first run's seed; the others follow it
  int runs = 1;
  int jobs = 0;         // runs at a time; 0: one per core
  std::string content;  // another copy of the configuration; empty: the game's own
  std::string out;      // where the CSVs, the summary and the plots go

  int workerFd = -1;    // a worker: write the run's rows to this descriptor
  std::string dataDir;  // a worker: the run's own save folder
};

struct SimParse {
  SimOptions options;
  std::string error;  // empty when good
};

// The arguments after `sim`.
SimParse parseSimOptions(const std::vector<std::string>& args);
std::string simUsageText();

}  // namespace app
