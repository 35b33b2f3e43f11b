#include <algorithm>

#include <gtest/gtest.h>

#include "game/core/Constants.h"
#include "game/core/Utility.h"
#include "platform/scene/Scene.h"

namespace bakery {
namespace {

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

}  // namespace
}  // namespace bakery
