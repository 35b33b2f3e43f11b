#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/debug/Log.h"
#include "platform/base/LogSink.h"
#include "tests/game/debug/DebugRun.h"

namespace bakery {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(LogLines, CarryTheFixedStepCountInTheirExactFormats) {
  testing::DebugRun run;
  for (int i = 0; i < 120; ++i) run.movers.tick(0.02f);
  run.log.info("x");
  run.log.fail("y");
  EXPECT_THAT(run.lines, ElementsAre("<color=cyan>[Kestrelworks.Debug] frame 120</color> x",
                                     "<color=red>[Kestrelworks.Debug] frame 120</color> y "));
  EXPECT_EQ(run.breaks, 1);
  run.log.error("z");
  EXPECT_EQ(run.breaks, 1);  // an error line alone does not stop
}

TEST(LogLines, GoThroughThePlatformSinkAndItsBreak) {
  std::ostringstream console;
  plat::LogSink sink(console);
  int breaks = 0;
  sink.setBreakHandler([&] { ++breaks; });
  Movers movers;
  Log log(movers, sink);
  log.info("hello");
  log.fail("stop");
  EXPECT_THAT(console.str(), HasSubstr("[Kestrelworks.Debug] frame 0 hello"));
  EXPECT_THAT(console.str(), HasSubstr("[Kestrelworks.Debug] frame 0 stop"));
  EXPECT_EQ(breaks, 1);
}

TEST(LogLines, AProblemReportedInASceneWithoutALogStillReachesStderr) {
  plat::Scene scene;
  ::testing::internal::CaptureStderr();
  Log::reportIn(scene, "no log here");
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("no log here"));
}

}  // namespace
}  // namespace bakery
