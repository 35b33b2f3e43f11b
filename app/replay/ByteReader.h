#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace app {

// Reads what ByteWriter wrote from outside bytes: every read is checked against the end and
// against the bound it is given, and the first failure sticks (later reads give zeros), so a
// caller checks ok() once after a group of reads.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : in_(bytes) {}

  bool ok() const { return ok_; }
  bool atEnd() const { return pos_ == in_.size(); }
  std::size_t position() const { return pos_; }
  std::string_view rest() const { return in_.substr(pos_); }
  std::string_view slice(std::size_t from, std::size_t to) const {
    return in_.substr(from, to - from);
  }

  std::uint8_t u8() {
    if (!ok_ || pos_ >= in_.size()) return fail();
    return static_cast<std::uint8_t>(in_[pos_++]);
  }
  // At most `max`; longer than ten bytes or past `max` is a failure.
  std::uint64_t varint(std::uint64_t max = UINT64_MAX) {
    std::uint64_t v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      const std::uint8_t b = u8();
      if (!ok_) return 0;
      if (shift == 63 && b > 1) return fail();
      v |= static_cast<std::uint64_t>(b & 0x7f) << shift;
      if (!(b & 0x80)) return v <= max ? v : fail();
    }
    return fail();
  }
  std::int64_t zigzag() {
    const std::uint64_t u = varint();
    return static_cast<std::int64_t>(u >> 1) ^ -static_cast<std::int64_t>(u & 1);
  }
  std::uint64_t u64() {
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(u8()) << (8 * i);
    return ok_ ? v : 0;
  }
  double f64() {
    const std::uint64_t bits = u64();
    double v = 0;
    std::memcpy(&v, &bits, sizeof v);
    return v;
  }
  float f32() {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(u8()) << (8 * i);
    float v = 0;
    std::memcpy(&v, &bits, sizeof v);
    return ok_ ? v : 0.0f;
  }
  // A length-prefixed text of at most `max` bytes.
  std::string text(std::size_t max) {
    const std::uint64_t n = varint(max);
    if (!ok_ || n > in_.size() - pos_) return fail(), std::string();
    std::string s(in_.substr(pos_, n));
    pos_ += n;
    return s;
  }

 private:
  std::uint8_t fail() {
    ok_ = false;
    return 0;
  }

  std::string_view in_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

}  // namespace app
