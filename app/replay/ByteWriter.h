/*
 * Builds a byte string that ByteReader reads back when it makes the matching calls in the same
 * order, since no type marks are stored.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace app {

// Appends little-endian numbers, LEB128 varints and length-prefixed texts to a byte string.
class ByteWriter {
 public:
  void u8(std::uint8_t v) { out_.push_back(static_cast<char>(v)); }
  void varint(std::uint64_t v) {
    while (v >= 0x80) {
      // The high bit says more bytes follow: 300 goes out as 0xAC, 0x02.
      u8(static_cast<std::uint8_t>(v | 0x80));
      v >>= 7;
    }
    u8(static_cast<std::uint8_t>(v));
  }
  // Signed numbers near zero stay short: 0, -1, 1, -2 ... as 0, 1, 2, 3 ...
  void zigzag(std::int64_t v) {
    // v >> 63 is all ones for a negative number and flips the doubled bits, so -2 becomes -4 and
    // then 3.
    varint((static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63));
  }
  void u64(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) u8(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void f64(double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    u64(bits);
  }
  void f32(float v) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 4; ++i) u8(static_cast<std::uint8_t>(bits >> (8 * i)));
  }
  void text(std::string_view s) {
    varint(s.size());
    out_.append(s);
  }
  // No length is written, so the reader must know where these bytes end.
  void bytes(std::string_view s) { out_.append(s); }

  const std::string& data() const { return out_; }
  std::string take() { return std::move(out_); }
  void clear() { out_.clear(); }

 private:
  std::string out_;
};

}  // namespace app
