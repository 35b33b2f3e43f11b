#pragma once

#include "platform/storage/Clock.h"

namespace plat {

// A clock that reads whatever it was set to, in a zone with one fixed offset.
class FakeClock final : public Clock {
 public:
  explicit FakeClock(std::int64_t localNow = 0, std::int64_t utcOffset = 0)
      : now_(localNow), offset_(utcOffset) {}

  std::int64_t localNow() const override { return now_; }
  std::int64_t utcOffsetAt(std::int64_t) const override { return offset_; }

  void set(std::int64_t localNow) { now_ = localNow; }
  void advance(std::int64_t ticks) { now_ += ticks; }
  void setUtcOffset(std::int64_t offset) { offset_ = offset; }

 private:
  std::int64_t now_;
  std::int64_t offset_;
};

}  // namespace plat
