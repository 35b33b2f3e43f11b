#pragma once

#include "platform/storage/Clock.h"

namespace plat {

// The device's clock and time zone.
class SystemClock final : public Clock {
 public:
  std::int64_t localNow() const override;
  std::int64_t utcOffsetAt(std::int64_t utcTicks) const override;
};

}  // namespace plat
