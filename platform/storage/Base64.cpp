#include "platform/storage/Base64.h"

#include <array>
#include <cstdint>

namespace plat {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// One table per place in a group of four characters, each value already shifted to its place in
// the group's 24 bits; a character outside the alphabet sets bit 24, so a whole text is checked
// with one test at the end instead of a branch per character.
constexpr std::uint32_t kBad = 1u << 24;

constexpr std::array<std::uint32_t, 256> makeReverse(int shift) {
  std::array<std::uint32_t, 256> table{};
  for (auto& v : table) v = kBad;
  for (int i = 0; i < 64; ++i)
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::uint32_t>(i) << shift;
  return table;
}

constexpr std::array<std::uint32_t, 256> kReverse[4] = {makeReverse(18), makeReverse(12),
                                                        makeReverse(6), makeReverse(0)};

std::uint32_t group(const unsigned char* in) {
  return kReverse[0][in[0]] | kReverse[1][in[1]] | kReverse[2][in[2]] | kReverse[3][in[3]];
}

std::string badCharacter(std::string_view text, std::size_t dataChars) {
  for (std::size_t i = 0; i < dataChars; ++i) {
    if (kReverse[3][static_cast<unsigned char>(text[i])] == kBad)
      return "invalid base64 character at offset " + std::to_string(i);
  }
  return "invalid base64 character";
}

}  // namespace

std::string Base64::encode(std::string_view bytes) {
  std::string out((bytes.size() + 2) / 3 * 4, '=');
  char* o = out.data();
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t n = std::uint32_t{in[i]} << 16 | std::uint32_t{in[i + 1]} << 8 | in[i + 2];
    *o++ = kAlphabet[n >> 18 & 63];
    *o++ = kAlphabet[n >> 12 & 63];
    *o++ = kAlphabet[n >> 6 & 63];
    *o++ = kAlphabet[n & 63];
  }
  const std::size_t rest = bytes.size() - i;
  if (rest > 0) {
    std::uint32_t n = std::uint32_t{in[i]} << 16;
    if (rest == 2) n |= std::uint32_t{in[i + 1]} << 8;
    *o++ = kAlphabet[n >> 18 & 63];
    *o++ = kAlphabet[n >> 12 & 63];
    if (rest == 2) *o = kAlphabet[n >> 6 & 63];  // the rest stays "="
  }
  return out;
}

Outcome<std::string> Base64::decode(std::string_view text) {
  using Result = Outcome<std::string>;
  if (text.size() % 4 != 0) {
    return Result::failure("base64 length " + std::to_string(text.size()) +
                           " is not a multiple of 4");
  }
  std::size_t padding = 0;
  if (!text.empty() && text.back() == '=') ++padding;
  if (text.size() >= 2 && text[text.size() - 2] == '=') ++padding;

  const std::size_t dataChars = text.size() - padding;
  if (text.empty()) return Result::success(std::string());
  std::string out(text.size() / 4 * 3 - padding, '\0');
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  const std::size_t whole = (dataChars / 4) * 4;  // groups without padding
  std::uint32_t bad = 0;
  for (std::size_t i = 0; i < whole; i += 4, o += 3) {
    const std::uint32_t n = group(in + i);
    bad |= n;
    o[0] = static_cast<unsigned char>(n >> 16);
    o[1] = static_cast<unsigned char>(n >> 8);
    o[2] = static_cast<unsigned char>(n);
  }
  std::uint32_t last = 0;
  if (padding > 0) {
    // The padded group: "xx==" holds one byte, "xxx=" two.
    const unsigned char tail[4] = {in[whole], in[whole + 1],
                                   padding == 1 ? in[whole + 2] : static_cast<unsigned char>('A'),
                                   static_cast<unsigned char>('A')};
    last = group(tail);
    bad |= last;
    o[0] = static_cast<unsigned char>(last >> 16);
    if (padding == 1) o[1] = static_cast<unsigned char>(last >> 8);
  }
  if (bad & kBad) return Result::failure(badCharacter(text, dataChars));
  // Leftover bits below the last whole byte must be zero, or two texts would decode the same.
  const std::uint32_t stray = padding == 2 ? 0xFFFF : padding == 1 ? 0xFF : 0;
  if ((last & stray) != 0) return Result::failure("base64 text has non-zero padding bits");
  return Result::success(std::move(out));
}

}  // namespace plat
