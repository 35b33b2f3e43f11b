#include <limits>

#include <gtest/gtest.h>

#include "platform/base/Ease.h"

namespace plat {
namespace {

TEST(EaseTest, StartMiddleEnd) {
  struct Case {
    Ease ease;
    float mid;
  } cases[] = {{Ease::Linear, 0.5f},         {Ease::InQuad, 0.25f},        {Ease::OutQuad, 0.75f},
               {Ease::InOutQuad, 0.5f},      {Ease::OutBack, 1.0876975f},  {Ease::InOutBack, 0.5f},
               {Ease::OutBounce, 0.765625f}, {Ease::OutElastic, 1.015625f}};
  for (const auto& c : cases) {
    const auto name = easeName(c.ease);
    EXPECT_FLOAT_EQ(ease(c.ease, 0.0f), 0.0f) << name;
    EXPECT_NEAR(ease(c.ease, 0.5f), c.mid, 1e-5f) << name;
    EXPECT_FLOAT_EQ(ease(c.ease, 1.0f), 1.0f) << name;
    // Progress outside [0, 1] or NaN holds at the ends.
    EXPECT_FLOAT_EQ(ease(c.ease, -0.5f), 0.0f) << name;
    EXPECT_FLOAT_EQ(ease(c.ease, 1.5f), 1.0f) << name;
    EXPECT_FLOAT_EQ(ease(c.ease, std::numeric_limits<float>::quiet_NaN()), 0.0f) << name;
    EXPECT_EQ(easeFromName(name), c.ease);
  }
  EXPECT_EQ(easeFromName("outElasticc"), std::nullopt);
}

TEST(EaseTest, BackAndElasticOvershoot) {
  float backMax = 0, elasticMax = 0, inOutBackMin = 0, bounceMax = 0;
  for (int i = 0; i <= 1000; ++i) {
    const float t = i / 1000.0f;
    backMax = std::max(backMax, ease(Ease::OutBack, t));
    elasticMax = std::max(elasticMax, ease(Ease::OutElastic, t));
    inOutBackMin = std::min(inOutBackMin, ease(Ease::InOutBack, t));
    bounceMax = std::max(bounceMax, ease(Ease::OutBounce, t));
  }
  EXPECT_GT(backMax, 1.09f);
  EXPECT_GT(elasticMax, 1.3f);
  EXPECT_LT(inOutBackMin, -0.09f);
  EXPECT_LE(bounceMax, 1.0f);
}

}  // namespace
}  // namespace plat
