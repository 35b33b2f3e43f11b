#pragma once

#include <chrono>
#include <thread>

namespace app {

// Holds the window's loop to a target frame rate with vertical sync off: sleeps away what is
// left of each frame's budget, and never tries to catch up on frames that ran long.
class FrameLimiter {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FrameLimiter(int fps) { setTarget(fps); }
  void setTarget(int fps) {
    budget_ = fps > 0 ? std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / fps
                      : Clock::duration::zero();
  }

  // Call once per frame, after presenting; returns the seconds since the previous call.
  double endFrame() {
    auto now = Clock::now();
    if (budget_ > Clock::duration::zero()) {
      const auto due = last_ + budget_;
      if (now < due) {
        std::this_thread::sleep_until(due);
        now = Clock::now();
      }
    }
    const double seconds = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return seconds;
  }

 private:
  Clock::duration budget_{};
  Clock::time_point last_ = Clock::now();
};

}  // namespace app
