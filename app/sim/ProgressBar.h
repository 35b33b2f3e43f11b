#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace app {

// How far the simulation is: on a terminal one line rewritten in place, a few times a second;
// elsewhere (a log, a pipe) a plain line as each run ends.
class ProgressBar {
 public:
  ProgressBar(std::ostream& out, bool terminal, int runs, double gameSecondsPerRun, int jobs);

  // The game seconds all runs have played so far, the runs that ended and the wall time.
  void update(double gameSeconds, int runsDone, double wallSeconds);
  // One run ended: how ("ok", "failed: ..."), its game time and its wall time.
  void runEnded(uint64_t seed, const std::string& outcome, double gameSeconds, double wallSeconds);
  // Clears the terminal's line for what comes after.
  void finish();

 private:
  std::string line(double gameSeconds, int runsDone, double wallSeconds) const;

  std::ostream& out_;
  bool terminal_;
  int runs_;
  double gameSecondsPerRun_;
  int jobs_;
  double lastDrawn_ = -1.0;
  bool drawn_ = false;
  double gameSeconds_ = 0.0;
  int runsDone_ = 0;
  double wallSeconds_ = 0.0;
};

// "2:05:30" or "5:30": game or wall time for a person.
std::string clockText(double seconds);

}  // namespace app
