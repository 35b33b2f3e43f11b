#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "platform/base/Format.h"
#include "platform/base/NumberFormat.h"

namespace plat {
namespace {

TEST(NumberFormatTest, LabelFormatsOnTheGamesValues) {
  struct Case {
    float value;
    const char *hashes4, *hashes7, *hash0, *hash00;  // "####0", "#######.0", "#0.0", "##0.0"
  } cases[] = {
      {9999.0f, "9999", "9999.0", "9999.0", "9999.0"},
      {10000.0f, "10000", "10000.0", "10000.0", "10000.0"},
      {999.999f, "1000", "1000.0", "1000.0", "1000.0"},
      {0.05f, "0", ".1", "0.1", "0.1"},
      {-3.25f, "-3", "-3.3", "-3.3", "-3.3"},  // half away from zero
      {1234567.0f, "1234567", "1234567.0", "1234567.0", "1234567.0"},
      {2.5f, "3", "2.5", "2.5", "2.5"},
      {-2.5f, "-3", "-2.5", "-2.5", "-2.5"},
      {0.35f, "0", ".4", "0.4", "0.4"},  // 0.3499999940 read at 7 digits is 0.35
      {1.05f, "1", "1.1", "1.1", "1.1"},
      {-0.04f, "0", ".0", "0.0", "0.0"},  // no "-0.0" on a label
      {0.0f, "0", ".0", "0.0", "0.0"},
      {123456789.0f, "123456800", "123456800.0", "123456800.0", "123456800.0"},  // 7 digits
  };
  for (const auto& c : cases) {
    EXPECT_EQ(format("{0:####0}", c.value), c.hashes4) << c.value;
    EXPECT_EQ(format("{0:#######.0}", c.value), c.hashes7) << c.value;
    EXPECT_EQ(format("{0:#0.0}", c.value), c.hash0) << c.value;
    EXPECT_EQ(format("{0:##0.0}", c.value), c.hash00) << c.value;
  }
}

TEST(NumberFormatTest, CompactAmountBuildingBlocks) {
  // The compact counter divides in 32-bit floats, then writes one decimal and a suffix.
  struct Case {
    float amount, divisor;
    const char* suffix;
    const char* expected;
  } cases[] = {{10000.0f, 1e3f, "k", "10.0k"},       {999999.0f, 1e3f, "k", "1000.0k"},
               {1000000.0f, 1e6f, "m", "1.0m"},      {1234567.0f, 1e6f, "m", "1.2m"},
               {1e30f, 1e27f, "o", "1000.0o"},       {2.5e12f, 1e12f, "t", "2.5t"},
               {1e37f, 1e27f, "o", "10000000000.0o"}};
  for (const auto& c : cases)
    EXPECT_EQ(format(std::string("{0:#######.0}") + c.suffix, c.amount / c.divisor), c.expected)
        << c.amount;
}

TEST(NumberFormatTest, PlainText) {
  struct Case {
    float value;
    const char* expected;
  } floats[] = {{1.0f, "1"},
                {100.0f, "100"},
                {0.1f, "0.1"},
                {-1.5f, "-1.5"},
                {1.0f / 3.0f, "0.33333334"},
                {16777216.0f, "16777216"},
                {1e9f, "1E+09"},
                {3.4028235e38f, "3.4028235E+38"},
                {0.0001f, "0.0001"},
                {0.00001f, "1E-05"},
                {-0.0f, "-0"},
                {std::numeric_limits<float>::quiet_NaN(), "NaN"},
                {std::numeric_limits<float>::infinity(), "Infinity"},
                {-std::numeric_limits<float>::infinity(), "-Infinity"}};
  for (const auto& c : floats) EXPECT_EQ(format("{0}", c.value), c.expected) << c.expected;
  EXPECT_EQ(format("{0}", 0.1), "0.1");
  EXPECT_EQ(format("{0}", 1e20), "1E+20");
  EXPECT_EQ(format("{0} {1} {2}", 42, -7, INT64_MAX), "42 -7 9223372036854775807");
  EXPECT_EQ(format("{0}", INT64_MIN), "-9223372036854775808");
  EXPECT_EQ(format("{0}", UINT64_MAX), "18446744073709551615");
  EXPECT_EQ(format("{0}/{1}", true, false), "True/False");
  EXPECT_EQ(format("{0}{1}{2}", 'x', std::string("yz"), "!"), "xyz!");
}

TEST(NumberFormatTest, StandardAndOtherCustomFormats) {
  struct Case {
    const char* format;
    FormatArg arg;
    const char* expected;
  } cases[] = {
      {"{0:F2}", 3.14159f, "3.14"},
      {"{0:F0}", 2.5, "3"},
      {"{0:F1}", -0.04, "0.0"},
      {"{0:N0}", 1234567, "1,234,567"},
      {"{0:N2}", -1234.567, "-1,234.57"},
      {"{0:D3}", 7, "007"},
      {"{0:D}", -42, "-42"},
      {"{0:X}", 255, "FF"},
      {"{0:x4}", 255, "00ff"},
      {"{0:X}", -1, "FFFFFFFF"},
      {"{0:X}", int64_t(-1), "FFFFFFFFFFFFFFFF"},
      {"{0:P1}", 0.256f, "25.6 %"},
      {"{0:E2}", 12345.0, "1.23E+004"},
      {"{0:G3}", 12345.0, "1.23E+04"},
      {"{0:G}", 0.5f, "0.5"},
      {"{0:#,##0}", 1234567, "1,234,567"},
      {"{0:#,##0,}", 1234567, "1,235"},
      {"{0:0.00%}", 0.1234, "12.34%"},
      {"{0:0;(0);zero}", -5, "(5)"},
      {"{0:0;(0);zero}", 0, "zero"},
      {"{0:0.0;(0.0);zero}", 0.01, "zero"},  // rounds to zero: the zero section
      {"{0:'#'0}", 5, "#5"},
      {"{0:\\#0}", 5, "#5"},
      {"{0:00.##}", 3.1, "03.1"},
      {"{0:.00}", 1.5, "1.50"},
      {"{0:0-00}", 123, "1-23"},
      {"{0:#}", 0, ""},
      {"{0:0000}", -12, "-0012"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatArgs(c.format, {&c.arg, 1}), c.expected) << c.format;
}

TEST(FormatTest, CompositeItems) {
  EXPECT_EQ(format("{0}/{1}", 3, 10), "3/10");
  EXPECT_EQ(format("{1} {0}", "a", "b"), "b a");
  EXPECT_EQ(format("x{0:##0.0} {1}", 1.25f, "pets"), "x1.3 pets");
  EXPECT_EQ(format("<sprite={0}> {0}", 4), "<sprite=4> 4");
  EXPECT_EQ(format("{0}[{1}]", "wt", 3), "wt[3]");
  EXPECT_EQ(format("{{{0}}}", 7), "{7}");
  EXPECT_EQ(format("[{0,5}|{1,-4}|{2, 3:0.0}]", 12, "ab", 1.0f), "[   12|ab  |1.0]");
  EXPECT_EQ(format("no items"), "no items");
}

TEST(FormatTest, BrokenItemsAreWrittenAsTheyStand) {
  struct Case {
    const char* format;
    const char* expected;
  } cases[] = {
      {"{1}", "{1}"},  // missing argument
      {"{x}", "{x}"},
      {"{}", "{}"},
      {"{-1}", "{-1}"},
      {"a{0", "a{0"},        // unclosed
      {"a}b", "a}b"},        // lone close
      {"{0:D2}", "{0:D2}"},  // D does not apply to a fraction
      {"{0:C}", "{0:C}"},    // currency is not a game format
      {"{0:F100}", "{0:F100}"},
      {"{0:0.0E+0}", "{0:0.0E+0}"},
      {"{0,99999}", "{0,99999}"},
      {"{0,}", "{0,}"},
      {"{0 x}", "{0 x}"},
      {"{99999999999999999999}", "{99999999999999999999}"},
  };
  for (const auto& c : cases) EXPECT_EQ(format(c.format, 2.5f), c.expected) << c.format;
}

}  // namespace
}  // namespace plat
