#pragma once

#include <cstdint>

namespace app::frame_tokens {

// The byte that opens each token of a record's input. A frame is its inputs, in the order the
// game took them, then its length; pointer positions are whole pixels relative to the last one,
// frame lengths in microseconds relative to the last one, so a steady run is mostly zeros.
// kRepeat stands for the previous frame's bytes again, n times.
inline constexpr std::uint8_t kPointer = 0x10;     // | phase (0 down, 1 move, 2 up) | 4 cancelled
inline constexpr std::uint8_t kPointerRaw = 0x08;  // with kPointer: two floats follow, not deltas
inline constexpr std::uint8_t kKey = 0x20;         // | 1 down | 2 repeat; the scancode follows
inline constexpr std::uint8_t kFocusLost = 0x30;
inline constexpr std::uint8_t kFocusGained = 0x31;
inline constexpr std::uint8_t kResize = 0x38;      // width, height
inline constexpr std::uint8_t kFrameUnits = 0x40;  // zigzag change of the length in units
inline constexpr std::uint8_t kFrameRaw = 0x41;    // the length as a double
inline constexpr std::uint8_t kRepeat = 0x50;      // count

// Frame lengths that are whole microseconds are kept as such.
inline constexpr double kUnitsPerSecond = 1'000'000.0;
inline constexpr int kMaxScancode = 1023;
inline constexpr int kMaxSide = 1 << 14;

}  // namespace app::frame_tokens
