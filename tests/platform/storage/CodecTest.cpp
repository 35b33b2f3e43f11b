#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/Base64.h"
#include "platform/storage/Gzip.h"

using plat::Base64;
using plat::Gzip;

namespace {

std::string allBytes() {
  std::string s;
  for (int i = 0; i < 256; ++i) s += static_cast<char>(i);
  return s;
}

}  // namespace

TEST(Base64, EncodesTheStandardVectors) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {"\xff\xfe", "//4="},
  };
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(Base64::encode(plain), encoded) << plain;
    const auto back = Base64::decode(encoded);
    ASSERT_TRUE(back.ok()) << encoded << ": " << back.error();
    EXPECT_EQ(back.value(), plain);
  }
  const std::string bytes = allBytes();
  const std::string text = Base64::encode(bytes);
  EXPECT_EQ(text.find('\n'), std::string::npos);
  EXPECT_EQ(Base64::decode(text).value(), bytes);
}

TEST(Base64, RejectsWhatNoEncoderWrites) {
  const char* bad[] = {
      "Zg=",           // length not a multiple of 4
      "Zg===",         // too much padding
      "Z===",          // padding eats a needed character
      "Zh==",          // stray bits below the last byte
      "Zm9v\n",        // line break
      "Zm 9",          // space
      "Zm9-",          // URL-safe alphabet
      "=Zm9",          // padding first
      "Zg==Zg==",      // padding in the middle
      "Zm9v\xc3\xa9",  // non-ASCII
  };
  for (const char* text : bad) {
    const auto r = Base64::decode(text);
    EXPECT_FALSE(r.ok()) << '"' << text << '"';
    EXPECT_FALSE(r.error().empty());
  }
}

TEST(Gzip, RoundTripsOneGzipMember) {
  for (const std::string& input :
       {std::string(), std::string("{\"coins\":0.0}"), allBytes(), std::string(100000, 'x')}) {
    const auto gz = Gzip::compress(input);
    ASSERT_TRUE(gz.ok());
    const std::string& bytes = gz.value();
    ASSERT_GE(bytes.size(), 18u);
    // RFC 1952 member: magic, deflate, then the fastest-compression flag in XFL.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0x1f);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0x8b);
    EXPECT_EQ(bytes[2], 8);
    EXPECT_EQ(bytes[8], 4);
    const auto back = Gzip::decompress(bytes);
    ASSERT_TRUE(back.ok()) << back.error();
    EXPECT_EQ(back.value(), input);
  }
}

TEST(Gzip, RejectsDamagedInput) {
  const std::string good = Gzip::compress("a record that is long enough to matter").value();
  std::string badCrc = good;
  badCrc[badCrc.size() - 6] ^= 0x55;  // inside the CRC-32 of the trailer
  std::string badBody = good;
  badBody[12] ^= 0x7f;
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"not gzip", "plain text, not compressed"},
      {"truncated", good.substr(0, good.size() - 5)},
      {"header only", good.substr(0, 10)},
      {"wrong checksum", badCrc},
      {"damaged body", badBody},
      {"trailing bytes", good + "junk"},
      // The last four bytes name the size of the output: here a wrong, small one.
      {"trailing bytes naming a small size", good + std::string("\x05\0\0\0", 4)},
  };
  for (const auto& [name, input] : cases) {
    const auto r = Gzip::decompress(input);
    EXPECT_FALSE(r.ok()) << name;
    EXPECT_FALSE(r.error().empty()) << name;
  }
}

TEST(Gzip, StopsAtTheOutputLimit) {
  // 8 MiB of zeros compress to a few kilobytes: the classic bomb shape.
  const std::string bomb = Gzip::compress(std::string(8u << 20, '\0')).value();
  EXPECT_LT(bomb.size(), 64u * 1024);
  const auto limited = Gzip::decompress(bomb, 1u << 20);
  ASSERT_FALSE(limited.ok());
  EXPECT_NE(limited.error().find("limit"), std::string::npos);

  const std::string exact(4096, 'q');
  const std::string gz = Gzip::compress(exact).value();
  EXPECT_TRUE(Gzip::decompress(gz, exact.size()).ok());
  EXPECT_FALSE(Gzip::decompress(gz, exact.size() - 1).ok());
}

namespace {

// The plain decoder, a character at a time: what the table-driven one must agree with.
std::optional<std::string> referenceDecode(std::string_view text) {
  const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  if (text.size() % 4 != 0) return std::nullopt;
  std::size_t padding = 0;
  if (!text.empty() && text.back() == '=') ++padding;
  if (text.size() >= 2 && text[text.size() - 2] == '=') ++padding;
  std::string out;
  std::uint32_t acc = 0;
  int bits = 0;
  for (std::size_t i = 0; i < text.size() - padding; ++i) {
    const auto at = alphabet.find(text[i]);
    if (at == std::string::npos) return std::nullopt;
    acc = acc << 6 | static_cast<std::uint32_t>(at);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>(acc >> bits & 0xFF);
    }
  }
  if (bits > 0 && (acc & ((1u << bits) - 1)) != 0) return std::nullopt;
  return out;
}

}  // namespace

// Every group of four over characters that matter (padding, stray bits, strangers), alone and
// after a whole group, decodes or is refused as the plain decoder does.
TEST(Base64, AgreesWithThePlainDecoderOnEveryShortText) {
  const char kChars[] = {'A', 'B', 'P', 'Q', 'w', '/', '+', '=', '!', '\0'};
  for (const char* prefix : {"", "QUJD"}) {
    for (int i = 0; i < 10 * 10 * 10 * 10; ++i) {
      const std::string text = std::string(prefix) + kChars[i % 10] + kChars[i / 10 % 10] +
                               kChars[i / 100 % 10] + kChars[i / 1000];
      const auto expected = referenceDecode(text);
      const auto got = Base64::decode(text);
      ASSERT_EQ(got.ok(), expected.has_value()) << text;
      if (expected) {
        EXPECT_EQ(got.value(), *expected) << text;
      }
    }
  }
}
