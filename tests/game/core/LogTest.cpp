#include <cmath>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/core/debug/Constants.h"
#include "game/core/debug/Loading.h"
#include "game/core/debug/Log.h"
#include "game/core/debug/Utility.h"
#include "platform/base/LogSink.h"
#include "tests/game/core/DebugRun.h"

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

TEST(LayersAndMasks, MatchThePhysicsLayers) {
  EXPECT_EQ(Constants::layerPlayer, 3);
  EXPECT_EQ(Constants::layerUI, 5);
  EXPECT_EQ(Constants::landMask, 1u << Constants::layerGround);
  EXPECT_EQ(Constants::obstacleMask, 1u << Constants::layerObstacle);
}

struct EaseCase {
  const char* name;
  float (*ease)(float);
  float t;
  float expected;
};

class Eases : public ::testing::TestWithParam<EaseCase> {};

TEST_P(Eases, AreClampedToTheUnitRange) {
  const EaseCase& c = GetParam();
  EXPECT_NEAR(c.ease(c.t), c.expected, 1e-5f) << c.name << "(" << c.t << ")";
}

INSTANTIATE_TEST_SUITE_P(
    Utility, Eases,
    ::testing::Values(EaseCase{"inQuad", Utility::easeInQuad, 0.5f, 0.25f},
                      EaseCase{"inQuad", Utility::easeInQuad, 2.0f, 1.0f},
                      EaseCase{"outQuad", Utility::easeOutQuad, 0.5f, 0.75f},
                      EaseCase{"outQuad", Utility::easeOutQuad, -1.0f, 0.0f},
                      EaseCase{"inOutQuad", Utility::easeInOutQuad, 0.25f, 0.125f},
                      EaseCase{"inOutQuad", Utility::easeInOutQuad, 0.5f, 0.5f},
                      EaseCase{"inOutQuad", Utility::easeInOutQuad, 0.75f, 0.875f},
                      EaseCase{"inOutQuad", Utility::easeInOutQuad, 1.0f, 1.0f},
                      EaseCase{"outBack", Utility::easeOutBack, 0.0f, 0.0f},
                      EaseCase{"outBack", Utility::easeOutBack, 0.2f, 0.7058f},
                      EaseCase{"outBack", Utility::easeOutBack, 1.0f, 1.0f}));

TEST(EaseOutBack, NeverOvershoots) {
  float highest = 0;
  for (int i = 0; i <= 1000; ++i) highest = std::max(highest, Utility::easeOutBack(i / 1000.0f));
  EXPECT_EQ(highest, 1.0f);
  // Unclamped, it would peak near 1.1 around t = 0.6.
  EXPECT_EQ(Utility::easeOutBack(0.6f), 1.0f);
}

TEST(SetLayer, ReachesEveryDescendantAndIgnoresAMissingTransform) {
  plat::Scene scene;
  plat::GameObject& root = scene.createObject("root");
  plat::GameObject& child = scene.createObject("child", &root.transform());
  plat::GameObject& grandchild = scene.createObject("grandchild", &child.transform());
  plat::GameObject& other = scene.createObject("other");
  Utility::setLayer(&root.transform(), Constants::layerCollectable);
  EXPECT_EQ(grandchild.layer(), Constants::layerCollectable);
  EXPECT_EQ(child.layer(), Constants::layerCollectable);
  EXPECT_EQ(other.layer(), 0);
  Utility::setLayer(nullptr, 4);
}

class LoadingLevel : public ::testing::Test {
 protected:
  void SetUp() override {
    run.scene.registerLevel("Loading", [this](plat::Scene& s) {
      s.createObject("Loading").addComponent<Loading>([this] { ++servicesStarted; },
                                                      [this](float f) { fills.push_back(f); });
    });
  }
  testing::DebugRun run;
  int servicesStarted = 0;
  std::vector<float> fills;
};

TEST_F(LoadingLevel, FillsOverOneSecondThenOpensMain) {
  bool mainBuilt = false;
  run.scene.registerLevel("Main", [&](plat::Scene&) { mainBuilt = true; });
  run.scene.loadLevel("Loading");
  run.scene.applyPendingLevel();
  EXPECT_EQ(servicesStarted, 1);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0], 0.0f);
  // Frames of 1/16 s, exact in binary, so the sums are too.
  for (int i = 0; i < 8; ++i) run.loop.frame(0.0625);
  EXPECT_EQ(fills.back(), 0.5f);
  EXPECT_FALSE(mainBuilt);
  for (int i = 0; i < 8; ++i) run.loop.frame(0.0625);
  EXPECT_EQ(fills.back(), 1.0f);
  EXPECT_TRUE(mainBuilt);
  EXPECT_EQ(run.scene.levelName(), "Main");
}

TEST_F(LoadingLevel, SaysSoWhenThereIsNoMainLevel) {
  run.scene.loadLevel("Loading");
  run.scene.applyPendingLevel();
  for (int i = 0; i < 12; ++i) run.loop.frame(0.1);
  ASSERT_EQ(run.lines.size(), 1u);
  EXPECT_THAT(run.lines[0], HasSubstr("no level named Main"));
  EXPECT_EQ(run.scene.levelName(), "Loading");
}

}  // namespace
}  // namespace bakery
