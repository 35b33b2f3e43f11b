/*
 * Checks how a panel's anchors follow the safe area and how a banner's height reaches its
 * background controller. The safe area arithmetic is tested as a plain function; the components
 * run inside a test engine, and those tests are skipped when the engine cannot start.
 */
#include <gtest/gtest.h>

#include "game/services/BackgroundBannerController.h"
#include "game/services/BannerSafeArea.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/TestEngine.h"

namespace bakery {
namespace {

using SimDevice = BannerSafeArea::SimDevice;

// The simulated area is chosen by comparing w with h: 1000 by 2000 takes the upright fractions,
// giving y = 0.04187192 * 2000, about 83.7, and 2000 by 1000 the sideways ones. Without the
// development flag or a simulated device the given rectangle comes back unchanged.
TEST(BannerSafeArea, TheNotchedPhoneIsSimulatedOnlyInADevelopmentRun) {
  const plat::ScreenRect screen{0, 0, 1000, 2000};
  const struct {
    int w, h;
    SimDevice sim;
    bool dev;
    plat::ScreenRect want;
  } cases[] = {
      {1000, 2000, SimDevice::NotchedPhone, true, {0, 0.04187192f * 2000, 1000, 0.9039409f * 2000}},
      {2000,
       1000,
       SimDevice::NotchedPhone,
       true,
       {0.054187194f * 2000, 0.056f * 1000, 0.89162564f * 2000, 0.944f * 1000}},
      {1000, 2000, SimDevice::NotchedPhone, false, screen},
      {1000, 2000, SimDevice::None, true, screen},
  };
  for (const auto& c : cases) {
    const plat::ScreenRect got = BannerSafeArea::areaFor(screen, c.w, c.h, c.sim, c.dev);
    EXPECT_FLOAT_EQ(got.x, c.want.x);
    EXPECT_FLOAT_EQ(got.y, c.want.y);
    EXPECT_FLOAT_EQ(got.width, c.want.width);
    EXPECT_FLOAT_EQ(got.height, c.want.height);
  }
}

TEST(BannerSafeArea, AnchorsFollowTheSafeAreaAndAreLeftAloneWhileItHolds) {
  testsupport::TestEngine e({.display = plat::EngineOptions::Display::None});
  if (!e.started()) GTEST_SKIP() << e.error();
  plat::ScreenMetrics& screen = e.engine().screen();
  screen.setSize(1000, 2000);
  // On a height of 2000 the 40 at the bottom gives a lower anchor of 40 / 2000 = 0.02, and the 100
  // at the top an upper one of 1 - 100 / 2000 = 0.95.
  screen.simulateNotch(100, 40);
  plat::GameObject& obj = e.scene().createObject("Panel");
  auto& rt = obj.addComponent<plat::RectTransform>();
  auto& area = obj.addComponent<BannerSafeArea>();
  // Adding the component already sets the anchors once, before any step has run.
  EXPECT_EQ(area.anchorChanges(), 1);
  EXPECT_FLOAT_EQ(rt.anchorMin().y, 0.02f);
  EXPECT_FLOAT_EQ(rt.anchorMax().y, 0.95f);
  EXPECT_FLOAT_EQ(rt.anchorMax().x, 1.0f);
  // Moved by hand: an unchanged area does not put them back.
  rt.setAnchors({0.3f, 0.3f}, {0.6f, 0.6f});
  e.steps(3);
  EXPECT_EQ(area.anchorChanges(), 1);
  EXPECT_FLOAT_EQ(rt.anchorMin().x, 0.3f);
  screen.simulateNotch(0, 0);
  e.steps(1);
  EXPECT_EQ(area.anchorChanges(), 2);
  EXPECT_FLOAT_EQ(rt.anchorMin().y, 0.0f);
  EXPECT_FLOAT_EQ(rt.anchorMax().y, 1.0f);
}

// The first controller stays active and keeps its object across level loads. A second one is
// inactive as soon as it is added, and its object is gone from the scene after the steps below.
TEST(BackgroundBannerController, OneListensForTheRunAndHearsTheBannersHeight) {
  testsupport::TestEngine e(
      {.display = plat::EngineOptions::Display::None, .width = 540, .height = 1200});
  if (!e.started()) GTEST_SKIP() << e.error();
  auto& first = e.scene().createObject("A").addComponent<BackgroundBannerController>();
  plat::GameObject& second = e.scene().createObject("B");
  auto& other = second.addComponent<BackgroundBannerController>();
  EXPECT_TRUE(first.active());
  EXPECT_FALSE(other.active());
  EXPECT_TRUE(first.gameObject().keepOnLevelLoad());
  e.engine().services().showBanner();
  e.steps(2);
  EXPECT_EQ(first.lastHeight(), 50);
  EXPECT_EQ(first.debugText(), "ShowBannersBackground -> adHeight = 50");
  EXPECT_EQ(e.scene().find("B"), nullptr);
}

}  // namespace
}  // namespace bakery
