#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace app {
namespace {

TEST(CommandLine, ReadsTheOptions) {
  auto r = parseCommandLine({"--headless", "--steps", "250", "--seed", "7", "--size", "300x600",
                             "--data-dir", "/tmp/x", "--autoplay"});
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.headless);
  EXPECT_TRUE(r.options.autoplay);
  EXPECT_EQ(*r.options.steps, 250);
  EXPECT_EQ(*r.options.seed, 7u);
  EXPECT_EQ(r.options.width, 300);
  EXPECT_EQ(r.options.height, 600);
  EXPECT_EQ(r.options.dataDir, "/tmp/x");
  // The run's length in game minutes instead of steps.
  r = parseCommandLine({"--headless", "--minutes", "1.5"});
  ASSERT_EQ(r.error, "");
  EXPECT_DOUBLE_EQ(*r.options.minutes, 1.5);
}

TEST(CommandLine, RefusesWhatItCannotUse) {
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},          {"--steps"},          {"--steps", "-1"},   {"--steps", "12x"},
      {"--size", "100"},    {"--size", "0x10"},   {"--minutes", "nan"}, {"--seed", "-3"},
      {"--speed", "2"},     {"--screenshot"},     {"--data-dir", ""},   {"--font"},
  };
  for (const auto& args : bad) {
    SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
    EXPECT_NE(parseCommandLine(args).error, "");
  }
}

TEST(CommandLine, SaveTakesTheRestAsItsOwn) {
  auto r = parseCommandLine({"save", "show", "gs[0]", "--data-dir", "d"});
  ASSERT_EQ(r.error, "");
  EXPECT_TRUE(r.options.saveCommand);
  EXPECT_EQ(r.options.saveArgs, (std::vector<std::string>{"show", "gs[0]", "--data-dir", "d"}));
}

}  // namespace
}  // namespace app
