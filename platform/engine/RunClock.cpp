#include "platform/engine/RunClock.h"

#include <cmath>

#include "platform/storage/DateTicks.h"

namespace plat {

std::int64_t RunClock::localNow() const {
  return start_ + static_cast<std::int64_t>(std::llround(time_.realtimeSinceStartup *
                                                         static_cast<double>(ticks::kPerSecond)));
}

}  // namespace plat
