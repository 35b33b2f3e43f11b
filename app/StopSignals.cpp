#include "app/StopSignals.h"

#include <atomic>

namespace app {
namespace {

// A handler may only touch a lock-free atomic; the loops read it between steps.
std::atomic<bool> stopRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void requestStop(int) {
  stopRequested.store(true, std::memory_order_relaxed);
}

}  // namespace

StopSignals::StopSignals() {
  stopRequested = false;
  struct sigaction stop {};
  stop.sa_handler = requestStop;
  sigemptyset(&stop.sa_mask);
  // Restarted system calls: a signal in the middle of a save's write must not fail the write.
  stop.sa_flags = SA_RESTART;
  sigaction(SIGINT, &stop, &previousInt_);
  sigaction(SIGTERM, &stop, &previousTerm_);
}

StopSignals::~StopSignals() {
  sigaction(SIGINT, &previousInt_, nullptr);
  sigaction(SIGTERM, &previousTerm_, nullptr);
}

bool StopSignals::requested() {
  return stopRequested.load(std::memory_order_relaxed);
}

}  // namespace app
