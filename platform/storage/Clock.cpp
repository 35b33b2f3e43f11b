#include "platform/storage/Clock.h"

#include "platform/storage/DateTicks.h"

namespace plat {

std::int64_t Clock::today() const {
  return ticks::dateOf(localNow());
}

std::int64_t Clock::utcOffset() const {
  // The offset is looked up by UTC moment; one step through the current local reading is exact
  // except within the hour of a zone change, where it may pick the neighbouring offset.
  const std::int64_t local = localNow();
  return utcOffsetAt(local - utcOffsetAt(local));
}

}  // namespace plat
