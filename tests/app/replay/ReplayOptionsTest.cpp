/*
 * Parses argument lists with parseCommandLine and checks the options or the error that come back,
 * without starting a game. An empty error means the list was accepted, so the accepting cases
 * assert on it before they read any option.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace app {
namespace {

TEST(ReplayOptions, AReplayIsHeadlessUnlessItTakesAPicture) {
  auto r = parseCommandLine({"--replay", "a.rec", "--verify", "--steps", "100"});
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.options.replayFile, "a.rec");
  EXPECT_TRUE(r.options.verify);
  EXPECT_TRUE(r.options.headless);
  r = parseCommandLine({"--replay", "a.rec", "--screenshot", "a.png"});
  ASSERT_EQ(r.error, "");
  EXPECT_FALSE(r.options.headless);
  r = parseCommandLine({"--headless", "--autoplay", "--record", "b.rec"});
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.options.recordFile, "b.rec");
}

TEST(ReplayOptions, WhatTheRecordFixesCannotBeAskedAgain) {
  const std::vector<std::vector<std::string>> bad = {
      {"--record"},
      {"--replay", ""},
      {"--verify"},
      {"--record", "a.rec", "--replay", "b.rec"},
      {"--replay", "a.rec", "--autoplay"},
      {"--replay", "a.rec", "--seed", "4"},
      {"--replay", "a.rec", "--level", "Demo"},
      {"--replay", "a.rec", "--minutes", "2"},
  };
  for (const auto& args : bad) {
    // The label is the third argument where there is one, so the replay with a seed shows as
    // "--seed"; shorter lists show their first argument.
    SCOPED_TRACE(args.size() > 2 ? args[2] : args[0]);
    EXPECT_NE(parseCommandLine(args).error, "");
  }
}

}  // namespace
}  // namespace app
