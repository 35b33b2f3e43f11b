#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/sim/RunRow.h"

namespace app {

class ProgressBar;

// One run to play: the worker's command line (it writes its rows to descriptor 3, then "end"),
// where its CSV goes and where its own output goes.
struct RunJob {
  uint64_t seed = 0;
  std::vector<std::string> command;  // program first
  std::filesystem::path csv;         // run-<seed>.csv, written whole or not at all
  std::filesystem::path log;         // the worker's stdout and stderr
};

struct RunResult {
  uint64_t seed = 0;
  bool ok = false;
  std::string failure;  // why it did not finish; empty when ok
  std::vector<RunRow> rows;
  double wallSeconds = 0.0;
};

// Plays runs in worker processes, `jobs` at a time: a run that crashes takes only itself down.
// Each run's rows go to `<csv>.part` as they come; a finished run's file is renamed to its
// name, a failed run's to run-<seed>.failed.csv, so no half file passes for a whole one.
// The fd the worker writes to is kWorkerFd.
class RunPool {
 public:
  static constexpr int kWorkerFd = 3;

  RunPool(int jobs, ProgressBar& progress) : jobs_(jobs), progress_(progress) {}

  // In the order of `runs`. A stop request (SIGINT, SIGTERM) is passed to the running workers
  // and starts no new ones; those runs fail as "stopped".
  std::vector<RunResult> play(const std::vector<RunJob>& runs);

 private:
  int jobs_;
  ProgressBar& progress_;
};

// The failed run's file beside the finished ones'.
std::filesystem::path failedCsvPath(const std::filesystem::path& csv);

}  // namespace app
