#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/sim/RunPool.h"

namespace app {

// What the runs came to, one line per run (a failed one too) and over all finished runs.
class Summary {
 public:
  static constexpr std::array<int, 4> kRateMinutes = {10, 30, 60, 120};

  struct Run {
    uint64_t seed = 0;
    bool ok = false;
    std::string failure;
    double gameSeconds = 0.0;
    int floors = 0;
    double totalEarnings = 0.0;
    std::vector<double> floorBought;  // game seconds at which floor i+1 was bought
    std::array<std::optional<double>, kRateMinutes.size()> rate;  // earnings in that minute
    // The longest stretch without a purchase, counting from the start and up to the end.
    double longestWait = 0.0;
  };

  // How the runs were asked for, for the reader.
  struct Setup {
    double minutes = 0.0;
    std::string content;  // empty: the game's own
  };

  Summary(const std::vector<RunResult>& results, Setup setup);

  const std::vector<Run>& runs() const { return runs_; }
  int failed() const;
  int floorColumns() const { return floorColumns_; }

  // One row per run, then "count" (the runs with a value in each column), "p10", "median"
  // and "p90". Times in game seconds.
  std::string csv() const;
  // The same for a person: per floor, per minute, the waits and the runs; `charts` are the
  // plots' file names under plots/ to show.
  std::string markdown(const std::vector<std::string>& charts) const;

 private:
  std::vector<double> column(int index) const;  // the finished runs' values of csv column
  std::vector<Run> runs_;
  Setup setup_;
  int floorColumns_ = 0;
};

}  // namespace app
