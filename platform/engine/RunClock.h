#pragma once

#include <cstdint>

#include "platform/scene/Time.h"
#include "platform/storage/Clock.h"

namespace plat {

// A clock that starts at a given local moment and then follows the loop's own wall time (the
// sum of the frame times it was given), in a zone with one fixed offset. A recorded run and its
// replay read the same dates from it, whatever the wall says during the replay.
class RunClock final : public Clock {
 public:
  RunClock(const Time& time, std::int64_t startLocal, std::int64_t utcOffset)
      : time_(time), start_(startLocal), offset_(utcOffset) {}

  std::int64_t localNow() const override;
  std::int64_t utcOffsetAt(std::int64_t) const override { return offset_; }

 private:
  const Time& time_;
  std::int64_t start_;
  std::int64_t offset_;
};

}  // namespace plat
