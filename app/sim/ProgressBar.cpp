/*
 * Turns the simulation's counts into a one-line status. On a terminal update() redraws that line
 * and runEnded() clears it to print a failure; elsewhere update() only remembers the numbers, and
 * runEnded() prints them.
 */
#include "app/sim/ProgressBar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

namespace app {

std::string clockText(double seconds) {
  // Rounds to the nearest second and holds negatives at zero: 59.6 shows as "1:00" and 3725 as
  // "1:02:05".
  const auto s = static_cast<long long>(std::max(0.0, std::floor(seconds + 0.5)));
  char buf[48];
  if (s >= 3600)
    std::snprintf(buf, sizeof buf, "%lld:%02lld:%02lld", s / 3600, s / 60 % 60, s % 60);
  else
    std::snprintf(buf, sizeof buf, "%lld:%02lld", s / 60, s % 60);
  return buf;
}

// jobs_ is held to at least 1 because line() divides by it, and to no more than `runs` because the
// extra jobs would have nothing to play.
ProgressBar::ProgressBar(std::ostream& out, bool terminal, int runs, double gameSecondsPerRun,
                         int jobs)
    : out_(out),
      terminal_(terminal),
      runs_(runs),
      gameSecondsPerRun_(gameSecondsPerRun),
      jobs_(std::max(1, std::min(jobs, runs))) {}

std::string ProgressBar::line(double gameSeconds, int runsDone, double wallSeconds) const {
  const double total = gameSecondsPerRun_ * runs_;
  // With no game time to play the bar counts as full, which also avoids dividing by zero.
  const double share = total > 0 ? std::clamp(gameSeconds / total, 0.0, 1.0) : 1.0;
  constexpr int kWidth = 24;
  // Rounds down, so the last mark appears only at a full share: 0.99 * 24 gives 23.
  const int filled = static_cast<int>(share * kWidth);
  std::string bar(static_cast<size_t>(filled), '#');
  bar.resize(kWidth, '-');
  const double speed = wallSeconds > 0 ? gameSeconds / wallSeconds : 0.0;
  char buf[200];
  std::snprintf(buf, sizeof buf,
                "[%s] %3.0f%%  runs %d/%d done  game %s of %s  %.0fx (%.0fx a run)", bar.c_str(),
                share * 100.0, runsDone, runs_, clockText(gameSeconds).c_str(),
                clockText(total).c_str(), speed, speed / jobs_);
  return buf;
}

void ProgressBar::update(double gameSeconds, int runsDone, double wallSeconds) {
  gameSeconds_ = gameSeconds;
  runsDone_ = runsDone;
  wallSeconds_ = wallSeconds;
  if (!terminal_) return;
  // The first drawing goes out at once, later ones at least 0.2 seconds apart.
  if (drawn_ && wallSeconds - lastDrawn_ < 0.2) return;
  lastDrawn_ = wallSeconds;
  drawn_ = true;
  // The escape code clears to the line's end, wiping what a longer earlier line left there.
  out_ << "\r" << line(gameSeconds, runsDone, wallSeconds) << "\033[K" << std::flush;
}

void ProgressBar::runEnded(uint64_t seed, const std::string& outcome, double gameSeconds,
                           double wallSeconds) {
  runsDone_ += 1;
  if (terminal_ && outcome == "ok") return;  // the bar says it
  if (terminal_) out_ << "\r\033[K";
  out_ << "bakery sim: run " << seed << " " << outcome << ": " << clockText(gameSeconds)
       << " game time in " << clockText(wallSeconds) << "\n";
  if (terminal_)
    drawn_ = false;  // drawn again at the next update
  else
    out_ << "bakery sim: " << line(gameSeconds_, runsDone_, wallSeconds_) << "\n";
  out_ << std::flush;
}

void ProgressBar::finish() {
  if (terminal_ && drawn_) out_ << "\r\033[K" << std::flush;
  drawn_ = false;
}

}  // namespace app
