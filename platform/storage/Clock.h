#pragma once

#include <cstdint>

namespace plat {

// The local clock and calendar, injected so tests control dates. All moments are ticks
// (see DateTicks.h); "local" ticks are the wall-clock reading in the player's zone.
class Clock {
 public:
  virtual ~Clock() = default;

  virtual std::int64_t localNow() const = 0;
  // The zone's offset from UTC (local - UTC) at the given UTC moment, in ticks.
  virtual std::int64_t utcOffsetAt(std::int64_t utcTicks) const = 0;

  std::int64_t today() const;
  std::int64_t utcOffset() const;
};

}  // namespace plat
