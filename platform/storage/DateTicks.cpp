#include "platform/storage/DateTicks.h"

#include <cstdint>
#include <string>

#include "platform/storage/Clock.h"

namespace plat::ticks {
namespace {

constexpr std::uint64_t kLocalBit = 0x8000'0000'0000'0000ull;
constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
constexpr std::int64_t kCeiling = 0x4000'0000'0000'0000ll;  // wrap-around of the 62-bit tick field
constexpr int kKindShift = 62;

// Days from 0001-01-01 to the given civil date (Howard Hinnant's algorithm, shifted epoch).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const std::int64_t fromMarch0000 = era * 146097 + static_cast<std::int64_t>(doe);
  return fromMarch0000 - 306;  // 0000-03-01 to 0001-01-01
}

}  // namespace

std::int64_t fromCivil(const Civil& c) {
  const std::int64_t days =
      daysFromCivil(c.year, static_cast<unsigned>(c.month), static_cast<unsigned>(c.day));
  const std::int64_t secs = days * 86'400 + c.hour * 3'600 + c.minute * 60 + c.second;
  return secs * kPerSecond + c.fraction;
}

Civil toCivil(std::int64_t t) {
  std::int64_t days = t / kPerDay;
  std::int64_t rest = t % kPerDay;
  if (rest < 0) {
    rest += kPerDay;
    --days;
  }
  const std::int64_t z = days + 306;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  Civil c;
  c.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  c.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  c.year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (c.month <= 2));
  const std::int64_t secs = rest / kPerSecond;
  c.fraction = rest % kPerSecond;
  c.hour = static_cast<int>(secs / 3'600);
  c.minute = static_cast<int>(secs / 60 % 60);
  c.second = static_cast<int>(secs % 60);
  return c;
}

std::int64_t dateOf(std::int64_t t) {
  std::int64_t rest = t % kPerDay;
  if (rest < 0) rest += kPerDay;
  return t - rest;
}

std::int64_t toFileTime(std::int64_t t) {
  return t - kFileTimeEpoch;
}
std::int64_t fromFileTime(std::int64_t fileTime) {
  return fileTime + kFileTimeEpoch;
}

std::int64_t toBinaryLocal(std::int64_t localTicks, std::int64_t offset) {
  std::int64_t utc = localTicks - offset;
  if (utc < 0) utc += kCeiling;  // a moment before year 1 in UTC wraps into the field's top
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(utc) | kLocalBit);
}

std::int64_t toBinary(std::int64_t t, Kind kind) {
  if (kind == Kind::Local) return toBinaryLocal(t, 0);
  return static_cast<std::int64_t>((static_cast<std::uint64_t>(t) & kTicksMask) |
                                   static_cast<std::uint64_t>(kind) << kKindShift);
}

Outcome<KindedTicks> fromBinary(std::int64_t binary, const Clock& zone) {
  using Result = Outcome<KindedTicks>;
  const auto bits = static_cast<std::uint64_t>(binary);
  if ((bits & kLocalBit) != 0) {
    std::int64_t utc = static_cast<std::int64_t>(bits & kTicksMask);
    if (utc > kCeiling - kPerDay) utc -= kCeiling;
    std::int64_t local = utc + zone.utcOffsetAt(utc);
    if (local < 0) local += kPerDay;
    if (local < 0 || local > kMax) {
      return Result::failure("binary date-time " + std::to_string(binary) + " is out of range");
    }
    return Result::success({local, Kind::Local});
  }
  const auto t = static_cast<std::int64_t>(bits & kTicksMask);
  if (t > kMax)
    return Result::failure("binary date-time " + std::to_string(binary) + " is out of range");
  return Result::success({t, static_cast<Kind>(bits >> kKindShift)});
}

}  // namespace plat::ticks
