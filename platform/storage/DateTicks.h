#pragma once

#include <cstdint>

#include "platform/base/Outcome.h"

namespace plat {

// Moments are counted as ticks: 100 ns units since 0001-01-01 00:00 of the proleptic Gregorian
// calendar. Saved records hold two forms of them: the file time (ticks since 1601-01-01) and the
// binary date-time (a tick count with its kind in the top two bits).
namespace ticks {

inline constexpr std::int64_t kPerSecond = 10'000'000;
inline constexpr std::int64_t kPerDay = 86'400 * kPerSecond;
inline constexpr std::int64_t kMax = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
inline constexpr std::int64_t kFileTimeEpoch = 504'911'232'000'000'000;  // 1601-01-01
inline constexpr std::int64_t kUnixEpoch = 621'355'968'000'000'000;      // 1970-01-01

struct Civil {
  int year = 1;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  std::int64_t fraction = 0;  // ticks below the second
};

std::int64_t fromCivil(const Civil& c);
Civil toCivil(std::int64_t t);
// Midnight of the day that holds t.
std::int64_t dateOf(std::int64_t t);

// File time of a wall-clock moment, taken as it is: no time-zone conversion either way.
std::int64_t toFileTime(std::int64_t t);
std::int64_t fromFileTime(std::int64_t fileTime);

enum class Kind { Unspecified = 0, Utc = 1, Local = 2 };

struct KindedTicks {
  std::int64_t ticks = 0;  // wall-clock ticks for Local, otherwise as stored
  Kind kind = Kind::Unspecified;
};

// Binary form of a local wall-clock moment: its UTC ticks, with the local-kind bit set.
// offset is the zone's UTC offset at that moment, in ticks.
std::int64_t toBinaryLocal(std::int64_t localTicks, std::int64_t offset);
std::int64_t toBinary(std::int64_t ticks, Kind kind);
// Whether a stored moment carries the binary form's local-time marker (the top bit). A plain
// tick count or file time never does: those are not binary date-times.
inline bool isBinaryLocal(std::int64_t binary) {
  return binary < 0;
}

}  // namespace ticks

class Clock;

namespace ticks {
// Reads a binary date-time back; a local one is shifted into the clock's zone. Values that name no
// representable moment are an error.
Outcome<KindedTicks> fromBinary(std::int64_t binary, const Clock& zone);
}  // namespace ticks

}  // namespace plat
