/*
 * Hands argument lists to parseCommandLine and reads the ParseResult that comes back: an empty
 * error with the options filled in, or an error that says what was wrong. The tables of refused
 * and accepted values meet at the limits, so 10000000001 steps is refused in one and 10000000000
 * passes in the other. A limit moved in the parser has to move in both tables and in the range
 * texts they quote.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace app {
namespace {

TEST(CommandLine, ReadsTheOptions) {
  auto r = parseCommandLine({"--headless", "--steps", "250", "--seed", "7", "--size", "300x600",
                             "--data-dir", "/tmp/x", "--autoplay", "--notch", "90x40"});
  // Stops the test here on a refusal, because the steps and seed below are dereferenced and may
  // hold nothing after one.
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.headless);
  EXPECT_TRUE(r.options.autoplay);
  EXPECT_EQ(*r.options.steps, 250);
  EXPECT_EQ(*r.options.seed, 7u);
  // Pairs are joined by an x: 300x600 is width then height, and 90x40 below is the top notch then
  // the bottom one.
  EXPECT_EQ(r.options.width, 300);
  EXPECT_EQ(r.options.height, 600);
  EXPECT_EQ(r.options.dataDir, "/tmp/x");
  EXPECT_EQ(r.options.notchTop, 90);
  EXPECT_EQ(r.options.notchBottom, 40);
  // The run's length in game minutes instead of steps.
  r = parseCommandLine({"--headless", "--minutes", "1.5"});
  // This needs a parse of its own, since --steps and --minutes together are refused.
  ASSERT_EQ(r.error, "");
  EXPECT_DOUBLE_EQ(*r.options.minutes, 1.5);
}

// Each refused value with the words that tell the person what went wrong. Numbers are bounded
// before anything converts them, so none can overflow the step or clock arithmetic later.
TEST(CommandLine, RefusesWhatItCannotUse) {
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  // The --speed range cases carry --headless because without it the option is refused for another
  // reason, as the "--speed 2" case shows. In pairs a leading 0x is no hex prefix: 0x4097 is a top
  // of 0 and a bottom of 4097, one past the limit. 1e300 is a finite double that is too large,
  // while 1e400 does not fit a double at all.
  const std::vector<Case> bad = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--steps"}, "--steps needs"},
      {{"--steps", "-1"}, "--steps needs"},
      {{"--steps", "12x"}, "--steps needs"},
      {{"--steps", "10000000001"}, "from 0 to 10000000000"},
      {{"--steps", "99999999999999999999999"}, "--steps needs"},
      {{"--minutes", "nan"}, "--minutes needs"},
      {{"--minutes", "inf"}, "--minutes needs"},
      {{"--minutes", "1e300"}, "from 0 to 1000000"},
      {{"--minutes", "1e400"}, "--minutes needs"},
      {{"--minutes", "-0.5"}, "--minutes needs"},
      {{"--headless", "--speed", "1e-300"}, "from 0.01 to 10000"},
      {{"--headless", "--speed", "0"}, "--speed needs"},
      {{"--headless", "--speed", "1e300"}, "--speed needs"},
      {{"--speed", "2"}, "--headless only"},
      {{"--seed", "-3"}, "--seed needs"},
      {{"--seed", "0"}, "from 1 to 18446744073709551615"},
      {{"--seed", "18446744073709551616"}, "--seed needs"},
      {{"--size", "100"}, "--size needs"},
      {{"--size", "0x10"}, "--size needs"},
      {{"--size", "540x99999999999"}, "each 1 to 8192"},
      {{"--size", "8193x100"}, "each 1 to 8192"},
      {{"--size", "-5x100"}, "--size needs"},
      {{"--notch", "90"}, "--notch needs"},
      {{"--notch", "-1x0"}, "--notch needs"},
      {{"--notch", "0x4097"}, "each 0 to 4096"},
      {{"--steps", "10", "--minutes", "1"}, "give one"},
      {{"--print-commits"}, "--headless only"},
      {{"--screenshot"}, "--screenshot needs"},
      {{"--data-dir", ""}, "--data-dir needs"},
      {{"--font"}, "--font needs"},
  };
  for (const auto& c : bad) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    const ParseResult r = parseCommandLine(c.args);
    // Looks for a fragment, so the rest of the message may be reworded. A value wrongly accepted
    // fails here too, as its empty error contains none of the fragments.
    EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
  }
}

// Both ends of a range belong to it, so a comparison that turns strict by mistake shows up here.
TEST(CommandLine, TakesTheEdgesOfEveryRange) {
  const std::vector<std::vector<std::string>> good = {
      {"--steps", "0"},
      {"--steps", "10000000000"},
      {"--minutes", "0"},
      {"--minutes", "1e6"},
      {"--headless", "--speed", "0.01"},
      {"--headless", "--speed", "10000"},
      {"--seed", "1"},
      {"--seed", "18446744073709551615"},
      {"--size", "1x1"},
      {"--size", "8192x8192"},
      {"--notch", "0x0"},
      {"--notch", "4096x4096"},
      {"--headless", "--print-commits"},
  };
  for (const auto& args : good) {
    SCOPED_TRACE(::testing::PrintToString(args));
    EXPECT_EQ(parseCommandLine(args).error, "");
  }
  EXPECT_DOUBLE_EQ(*parseCommandLine({"--minutes", "1e6"}).options.minutes, 1e6);
  // The largest seed would come back changed if it passed through a double, which rounds it up to
  // 2^64, or through a signed 64-bit integer.
  EXPECT_EQ(*parseCommandLine({"--seed", "18446744073709551615"}).options.seed, UINT64_MAX);
}

// Once save is read, what follows is passed on untouched and in order, even --data-dir, which
// would otherwise be an option of the game itself.
TEST(CommandLine, SaveTakesTheRestAsItsOwn) {
  auto r = parseCommandLine({"save", "show", "gs[0]", "--data-dir", "d"});
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.saveCommand);
  EXPECT_EQ(r.options.saveArgs, (std::vector<std::string>{"show", "gs[0]", "--data-dir", "d"}));
}

}  // namespace
}  // namespace app
