#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/ui/Loading.h"
#include "tests/game/debug/DebugRun.h"

namespace bakery {
namespace {

using ::testing::HasSubstr;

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
