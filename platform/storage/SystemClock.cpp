#include "platform/storage/SystemClock.h"

#include <chrono>
#include <ctime>

#include "platform/storage/DateTicks.h"

namespace plat {

std::int64_t SystemClock::localNow() const {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  const std::int64_t hundredNs =
      std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
          sinceEpoch)
          .count();
  const std::int64_t utc = ticks::kUnixEpoch + hundredNs;
  return utc + utcOffsetAt(utc);
}

std::int64_t SystemClock::utcOffsetAt(std::int64_t utcTicks) const {
  const std::time_t t =
      static_cast<std::time_t>((utcTicks - ticks::kUnixEpoch) / ticks::kPerSecond);
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return 0;
  return static_cast<std::int64_t>(local.tm_gmtoff) * ticks::kPerSecond;
}

}  // namespace plat
