#include <gtest/gtest.h>

#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <cstdint>

#include "platform/storage/DateTicks.h"
#include "platform/storage/FakeClock.h"
#include "platform/storage/SystemClock.h"

namespace ticks = plat::ticks;

namespace {

constexpr std::int64_t kHour = 3600 * ticks::kPerSecond;

std::int64_t at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return ticks::fromCivil({y, mo, d, h, mi, s, 0});
}

}  // namespace

TEST(DateTicks, CivilDatesMatchTheKnownTickCounts) {
  const std::pair<ticks::Civil, std::int64_t> cases[] = {
      {{1, 1, 1, 0, 0, 0, 0}, 0},
      {{1601, 1, 1, 0, 0, 0, 0}, ticks::kFileTimeEpoch},
      {{1970, 1, 1, 0, 0, 0, 0}, ticks::kUnixEpoch},
      {{2000, 1, 1, 0, 0, 0, 0}, 630822816000000000},
      {{9999, 12, 31, 23, 59, 59, 9999999}, ticks::kMax},
  };
  for (const auto& [civil, expected] : cases) EXPECT_EQ(ticks::fromCivil(civil), expected);

  // Leap days and month ends survive the trip both ways.
  for (const ticks::Civil c : {ticks::Civil{2000, 2, 29, 13, 5, 7, 1234}, ticks::Civil{1900, 2, 28},
                               ticks::Civil{2024, 12, 31, 23, 59, 59, 9999999},
                               ticks::Civil{2100, 3, 1}, ticks::Civil{4, 2, 29}}) {
    const ticks::Civil back = ticks::toCivil(ticks::fromCivil(c));
    EXPECT_EQ(back.year, c.year);
    EXPECT_EQ(back.month, c.month);
    EXPECT_EQ(back.day, c.day);
    EXPECT_EQ(back.hour, c.hour);
    EXPECT_EQ(back.second, c.second);
    EXPECT_EQ(back.fraction, c.fraction);
  }
  EXPECT_EQ(at(2024, 3, 1) - at(2024, 2, 28), 2 * ticks::kPerDay);
}

TEST(DateTicks, FileTimeTakesTheWallClockAsItIs) {
  EXPECT_EQ(ticks::toFileTime(at(2000, 1, 1)), 125911584000000000);
  EXPECT_EQ(ticks::toFileTime(at(1601, 1, 1)), 0);
  EXPECT_EQ(ticks::fromFileTime(125911584000000000), at(2000, 1, 1));
  EXPECT_EQ(ticks::dateOf(at(2023, 6, 15, 23, 59, 59) + 9999999), at(2023, 6, 15));
  EXPECT_EQ(ticks::dateOf(at(2023, 6, 15)), at(2023, 6, 15));
}

TEST(DateTicks, BinaryFormHoldsTheUtcMomentWithTheLocalBit) {
  const plat::FakeClock shanghai(0, 8 * kHour);
  const std::int64_t local = at(2024, 1, 1, 7, 30);
  const std::int64_t binary = ticks::toBinaryLocal(local, 8 * kHour);
  EXPECT_LT(binary, 0);  // top bit set
  EXPECT_EQ(static_cast<std::uint64_t>(binary),
            static_cast<std::uint64_t>(at(2023, 12, 31, 23, 30)) | 0x8000'0000'0000'0000ull);
  const auto back = ticks::fromBinary(binary, shanghai);
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back.value().kind, ticks::Kind::Local);
  EXPECT_EQ(back.value().ticks, local);

  // Read in another zone, the same moment shows that zone's wall clock.
  const plat::FakeClock london(0, 0);
  EXPECT_EQ(ticks::fromBinary(binary, london).value().ticks, at(2023, 12, 31, 23, 30));

  // East of UTC in the first hours of year 1 the UTC moment is before the epoch: it wraps.
  const std::int64_t early = at(1, 1, 1, 2);
  const auto wrapped = ticks::fromBinary(ticks::toBinaryLocal(early, 8 * kHour), shanghai);
  ASSERT_TRUE(wrapped.ok());
  EXPECT_EQ(wrapped.value().ticks, early);
}

TEST(DateTicks, BinaryFormOfOtherKindsAndBadValues) {
  const plat::FakeClock zone;
  const std::int64_t t = at(2020, 5, 17, 8);
  EXPECT_EQ(ticks::toBinary(t, ticks::Kind::Unspecified), t);
  const auto utc = ticks::fromBinary(ticks::toBinary(t, ticks::Kind::Utc), zone);
  ASSERT_TRUE(utc.ok());
  EXPECT_EQ(utc.value().kind, ticks::Kind::Utc);
  EXPECT_EQ(utc.value().ticks, t);
  EXPECT_FALSE(ticks::fromBinary(ticks::kMax + 1, zone).ok());
  EXPECT_FALSE(ticks::fromBinary(0x3FFF'FFFF'FFFF'FFFFll, zone).ok());
}

TEST(Clock, SystemClockFollowsTheZone) {
  const char* old = getenv("TZ");
  const std::string saved = old ? old : "";
  setenv("TZ", "UTC-8", 1);  // POSIX spelling of eight hours east
  tzset();
  const plat::SystemClock clock;
  EXPECT_EQ(clock.utcOffset(), 8 * kHour);
  const std::int64_t utcNow =
      ticks::kUnixEpoch + std::chrono::duration_cast<std::chrono::seconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                                  .count() *
                              ticks::kPerSecond;
  EXPECT_NEAR(static_cast<double>(clock.localNow() - 8 * kHour), static_cast<double>(utcNow),
              5.0 * ticks::kPerSecond);
  EXPECT_EQ(clock.today(), ticks::dateOf(clock.localNow()));
  if (old) {
    setenv("TZ", saved.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}
