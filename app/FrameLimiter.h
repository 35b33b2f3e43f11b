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

  // Call once per frame, after presenting; returns the seconds since the previous call, in
  // whole microseconds (the unit a run's record keeps them in; what is cut off goes to the next
  // frame).
  double endFrame() {
    auto now = Clock::now();
    if (budget_ > Clock::duration::zero()) {
      const auto due = last_ + budget_;
      if (now < due) {
        std::this_thread::sleep_until(due);
        now = Clock::now();
      }
    }
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now - last_);
    last_ += std::chrono::duration_cast<Clock::duration>(micros);
    return static_cast<double>(micros.count()) / 1'000'000.0;
  }

 private:
  Clock::duration budget_{};
  Clock::time_point last_ = Clock::now();
};

}  // namespace app
