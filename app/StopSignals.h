#pragma once

#include <csignal>

namespace app {

// Ctrl+C (SIGINT) and SIGTERM ask the run to stop: every run mode looks at `requested()` between
// steps, then shuts down as at any quit, so the save is committed and the exit status is 0.
// Installed for as long as the object lives; the handlers it replaced come back after.
class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  static bool requested();

 private:
  struct sigaction previousInt_ {};
  struct sigaction previousTerm_ {};
};

}  // namespace app
