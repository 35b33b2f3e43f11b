/*
 * Turns inputs and frame times into a token stream. Inputs gather in pending_ until frame() closes
 * them with the frame's length; the finished bytes then go to out_, or just raise a count when
 * they equal the last frame written. Pointer tokens and frame lengths hold changes against running
 * values, so a reader has to update its own copies at the same tokens.
 */
#include "app/replay/FrameEncoder.h"

#include <cmath>

#include "app/replay/FrameTokens.h"

namespace app {
namespace {

namespace t = frame_tokens;

// A coordinate kept as a whole number when it is one (the input puts pointers on pixels).
bool whole(float v, std::int64_t& out) {
  if (!std::isfinite(v) || std::fabs(v) > 16'777'216.0f || std::floor(v) != v) return false;
  out = static_cast<std::int64_t>(v);
  return true;
}

}  // namespace

void FrameEncoder::input(const plat::InputEvent& e) {
  using Kind = plat::InputEvent::Kind;
  switch (e.kind) {
    case Kind::kPointer: {
      const auto phase = static_cast<std::uint8_t>(e.pointer.phase);
      const std::uint8_t tag = t::kPointer | phase | (e.pointer.cancelled ? 4 : 0);
      std::int64_t x = 0, y = 0;
      if (whole(e.pointer.position.x, x) && whole(e.pointer.position.y, y)) {
        pending_.u8(tag);
        pending_.zigzag(x - pointerX_);
        pending_.zigzag(y - pointerY_);
        pointerX_ = x;
        pointerY_ = y;
      } else {
        // The running position stays as it was, so the next whole position is still a change from
        // the last whole one.
        pending_.u8(tag | t::kPointerRaw);
        pending_.f32(e.pointer.position.x);
        pending_.f32(e.pointer.position.y);
      }
      break;
    }
    case Kind::kKey:
      // Keys outside the scancodes SDL knows do nothing in the game: not kept.
      if (e.scancode < 0 || e.scancode > t::kMaxScancode) return;
      pending_.u8(t::kKey | (e.down ? 1 : 0) | (e.repeat ? 2 : 0));
      pending_.varint(static_cast<std::uint64_t>(e.scancode));
      break;
    case Kind::kFocus:
      pending_.u8(e.focused ? t::kFocusGained : t::kFocusLost);
      break;
    case Kind::kResize:
      pending_.u8(t::kResize);
      pending_.varint(static_cast<std::uint64_t>(e.width));
      pending_.varint(static_cast<std::uint64_t>(e.height));
      break;
  }
}

void FrameEncoder::frame(double seconds) {
  const double scaled = seconds * t::kUnitsPerSecond;
  // Units are used when they give back the very same double: 0.02 s is 20000 units, while 1/60 s
  // rounds to 16667 units, which divides back to 0.016667, and goes out raw.
  const bool exact = std::isfinite(scaled) && std::fabs(scaled) < 9e15 &&
                     static_cast<double>(std::llround(scaled)) / t::kUnitsPerSecond == seconds;
  if (exact) {
    const std::int64_t units = std::llround(scaled);
    pending_.u8(t::kFrameUnits);
    pending_.zigzag(units - units_);
    units_ = units;
  } else {
    pending_.u8(t::kFrameRaw);
    pending_.f64(seconds);
  }
  ++frames_;
  // Equal bytes mean equal changes: three frames of 0.02 s without inputs encode as +20000, 0 and
  // 0, so the third is the first repeat.
  if (pending_.data() == last_) {
    ++repeats_;
  } else {
    flushRepeats();
    out_.bytes(pending_.data());
    last_ = pending_.data();
  }
  pending_.clear();
}

void FrameEncoder::flushRepeats() {
  if (repeats_ == 0) return;
  out_.u8(t::kRepeat);
  out_.varint(repeats_);
  repeats_ = 0;
}

const std::string& FrameEncoder::bytes() {
  flushRepeats();
  return out_.data();
}

}  // namespace app
