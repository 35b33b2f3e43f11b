/*
 * Turns a record's token bytes back into frames of input events, each closed by a frame length.
 * Pointer positions and frame lengths are mostly deltas from running values kept in the decoder,
 * so frames must be decoded in order. next() hands out one frame at a time and plays a repeat by
 * decoding the last frame's bytes again. validate() walks the input to its end, leaping over long
 * repeats, and uses it up. The first error sticks and stops both.
 */
#include "app/replay/FrameDecoder.h"

#include <cmath>

#include "app/replay/FrameTokens.h"

namespace app {
namespace {

namespace t = frame_tokens;

// Far beyond any screen; keeps the sum of deltas from overflowing.
constexpr std::int64_t kMaxCoordinate = 1 << 24;
// Far beyond any frame (the loop clamps a frame to a tenth of a second anyway).
constexpr std::int64_t kMaxUnits = 3600LL * 1'000'000;

// `base` moved by a delta read from `in`, when both stay within `limit` (no overflow on the way).
bool moved(ByteReader& in, std::int64_t base, std::int64_t limit, std::int64_t& out) {
  const std::int64_t delta = in.zigzag();
  // Two values within the limit differ by at most twice the limit, so a larger delta is refused
  // before the sum could overflow.
  if (!in.ok() || delta < -2 * limit || delta > 2 * limit) return false;
  out = base + delta;
  return out >= -limit && out <= limit;
}

}  // namespace

bool FrameDecoder::fail(std::string why) {
  if (error_.empty()) error_ = "the record's inputs are damaged: " + why;
  return false;
}

bool FrameDecoder::next(RecordedFrame& out) {
  out.events.clear();
  if (!error_.empty()) return false;
  if (repeats_ > 0) {
    --repeats_;
    // The same deltas applied to the moved running values carry the pointer on: a frame that moves
    // x by 3 moves it by 3 again.
    ByteReader again(last_);
    if (!decode(again, out)) return false;
    ++read_;
    return true;
  }
  if (in_.atEnd()) {
    // A false return with no error means a proper end; stopping short of the counted frames is
    // damage.
    if (read_ != frames_)
      return fail("they end after " + std::to_string(read_) + " of " + std::to_string(frames_) +
                  " frames");
    return false;
  }
  if (read_ >= frames_) return fail("they go on past the frames the record counts");
  if (in_.rest()[0] == static_cast<char>(t::kRepeat)) {
    in_.u8();
    const std::uint64_t n = in_.varint();
    if (!in_.ok()) return fail("a repeat is cut short");
    if (n == 0 || last_.empty()) return fail("a repeat without a frame before it");
    // read_ is below frames_ here, so the subtraction cannot wrap.
    if (n > frames_ - read_) return fail("they go on past the frames the record counts");
    repeats_ = n;
    // repeats_ is now at least 1, so this call takes the repeat branch and goes no deeper.
    return next(out);
  }
  const std::size_t start = in_.position();
  if (!decode(in_, out)) return false;
  // Only a frame written out in full is kept, as bytes rather than values, for a later repeat to
  // decode.
  last_ = in_.slice(start, in_.position());
  ++read_;
  return true;
}

bool FrameDecoder::validate(std::uint64_t& inputs) {
  RecordedFrame f;
  while (error_.empty()) {
    if (repeats_ > 1) {
      // Repeated frames differ only by where they start, and that moves by the same step each
      // time: checking the first and the last is checking them all.
      const std::int64_t x = pointerX_, y = pointerY_, units = units_;
      ByteReader once(last_);
      if (!decode(once, f)) return false;
      const auto n = static_cast<std::int64_t>(repeats_ - 1);
      auto jump = [n](std::int64_t from, std::int64_t to, std::int64_t limit, std::int64_t& out) {
        const std::int64_t step = to - from;  // within 2 * limit: both ends are in range
        // Dividing instead of multiplying keeps a huge repeat count from overflowing step * n.
        if (step != 0 && n > (2 * limit) / (step < 0 ? -step : step)) return false;
        // Lands one step before the last repeat. From x = 10 with step 3 and 5 repeats, n is 4 and
        // to is 13, giving 22; the decode below then reaches 25.
        out = to + step * n - step;
        return true;
      };
      if (!jump(x, pointerX_, kMaxCoordinate, pointerX_) ||
          !jump(y, pointerY_, kMaxCoordinate, pointerY_) || !jump(units, units_, kMaxUnits, units_))
        return fail("a repeated pointer or frame length runs out of range");
      // jump() bounds only the distance travelled; this decode checks the final values against
      // their ranges and leaves them where the repeats end.
      ByteReader last(last_);
      if (!decode(last, f)) return false;
      inputs += f.events.size() * repeats_;
      read_ += repeats_;
      repeats_ = 0;
      continue;
    }
    if (!next(f)) break;
    inputs += f.events.size();
  }
  return error_.empty();
}

bool FrameDecoder::decode(ByteReader& in, RecordedFrame& out) {
  using Kind = plat::InputEvent::Kind;
  while (true) {
    const std::uint8_t tag = in.u8();
    if (!in.ok()) return fail("a frame is cut short");
    plat::InputEvent e;
    if ((tag & 0xf0) == t::kPointer) {
      // The low two bits hold the phase, of which 3 is unused, and the next bit marks a cancelled
      // pointer.
      const int phase = tag & 3;
      if (phase > 2) return fail("a pointer sample of no known phase");
      e.kind = Kind::kPointer;
      e.pointer.phase = static_cast<plat::PointerPhase>(phase);
      e.pointer.cancelled = (tag & 4) != 0;
      if (tag & t::kPointerRaw) {
        // Braces fix the order of evaluation, so x is read before y. Raw positions leave the
        // running pointer untouched, and the next delta still counts from the last whole-number
        // position.
        e.pointer.position = {in.f32(), in.f32()};
        if (!std::isfinite(e.pointer.position.x) || !std::isfinite(e.pointer.position.y))
          return fail("a pointer position is not a number");
      } else {
        std::int64_t x = 0, y = 0;
        if (!moved(in, pointerX_, kMaxCoordinate, x) || !moved(in, pointerY_, kMaxCoordinate, y))
          return fail("a pointer position is out of range");
        pointerX_ = x;
        pointerY_ = y;
        e.pointer.position = {static_cast<float>(x), static_cast<float>(y)};
      }
    } else if ((tag & 0xfc) == t::kKey) {
      e.kind = Kind::kKey;
      e.down = (tag & 1) != 0;
      e.repeat = (tag & 2) != 0;
      e.scancode = static_cast<int>(in.varint(t::kMaxScancode));
    } else if (tag == t::kFocusLost || tag == t::kFocusGained) {
      e.kind = Kind::kFocus;
      e.focused = tag == t::kFocusGained;
    } else if (tag == t::kResize) {
      e.kind = Kind::kResize;
      e.width = static_cast<int>(in.varint(t::kMaxSide));
      e.height = static_cast<int>(in.varint(t::kMaxSide));
      // A failed read gives 0, so ok() is tested first to let it be reported below as cut short.
      if (in.ok() && (e.width < 1 || e.height < 1)) return fail("a screen size is out of range");
    } else if (tag == t::kFrameUnits) {
      std::int64_t units = 0;
      // moved() allows negative results down to the limit, which a frame length may not have.
      if (!moved(in, units_, kMaxUnits, units) || units < 0)
        return fail("a frame length is out of range");
      units_ = units;
      out.seconds = static_cast<double>(units) / t::kUnitsPerSecond;
      return true;
    } else if (tag == t::kFrameRaw) {
      out.seconds = in.f64();
      // Written as a negated >= so that NaN is refused too.
      if (!in.ok() || !(out.seconds >= 0.0) || out.seconds > static_cast<double>(kMaxUnits))
        return fail("a frame length is out of range");
      return true;
    } else {
      return fail("a token of no known kind");
    }
    // Catches the reads above that were not checked on their own, before their zeros become an
    // event.
    if (!in.ok()) return fail("an input is cut short");
    out.events.push_back(e);
  }
}

}  // namespace app
