#include <cmath>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "game/effects/Rotor.h"
#include "game/effects/Shake.h"
#include "platform/base/Rotations.h"
#include "platform/scene/Transform.h"
#include "tests/game/effects/EffectsFixture.h"

namespace bakery {
namespace {

using testing::EffectsFixture;

bool finite(const glm::vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

class ShakeTest : public EffectsFixture {
 protected:
  Shake& make(bool polar) {
    plat::GameObject& o = scene_.createObject("Oven");
    o.transform().setLocalPosition(base_);
    o.transform().setRotation(plat::math::quatFromEuler({0, 30, 0}));
    Shake& s = o.addComponent<Shake>();
    s.polar = polar;
    return s;
  }
  const glm::vec3 base_{1.0f, 0.5f, -2.0f};
};

// With the defaults: 2 s at rest, ten steps of shaking, then exactly the base pose again; the
// next shake comes after another 2 s.
TEST_F(ShakeTest, RestsShakesAndEndsExactlyAtItsBasePose) {
  for (bool polar : {false, true}) {
    SCOPED_TRACE(polar ? "polar" : "position");
    Shake& s = make(polar);
    plat::Transform& t = s.transform();
    const glm::quat rot = t.rotation();
    const plat::Random::State rolls = random_.state();
    std::vector<std::pair<int, int>> shakes;  // first step, steps long
    bool moved = false;
    for (int i = 1; i <= 260; ++i) {
      steps(1);
      if (s.shaking()) {
        if (shakes.empty() || shakes.back().first + shakes.back().second != i)
          shakes.push_back({i, 0});
        ++shakes.back().second;
        moved = moved || t.localPosition() != base_ || t.rotation() != rot;
      } else {
        EXPECT_EQ(t.localPosition(), base_) << "step " << i;
        EXPECT_EQ(t.rotation(), rot) << "step " << i;
      }
    }
    EXPECT_TRUE(moved);
    // The game's rolls are left alone: a drawn run and a headless one roll alike.
    EXPECT_EQ(random_.state(), rolls);
    // Shakes begin at about 2.0 s and 4.2 s (rest, shake, rest) and last 0.2 s each, give or
    // take the rounding of summed steps.
    ASSERT_EQ(shakes.size(), 2u);
    EXPECT_NEAR(shakes[0].first, 100, 1);
    EXPECT_NEAR(shakes[1].first - (shakes[0].first + shakes[0].second), 100, 1);
    for (const auto& [from, steps] : shakes) EXPECT_NEAR(steps, 10, 1);
    scene_.destroy(s.gameObject());
    steps(1);
  }
}

// Random points from the unit sphere and circle, with the ones that break a plain normalise:
// the centre and the poles.
TEST(ShakeStep, NeverSinksAndNeverGivesANaNPose) {
  const glm::vec3 base{0.0f, 0.3f, 0.0f};
  std::vector<glm::vec3> points = {{0, 0, 0}, {0, 1, 0}, {0, -1, 0}, {1e-30f, 0, 0}};
  plat::Random r(3);
  for (int i = 0; i < 200; ++i) points.push_back(r.insideUnitSphere());
  for (const glm::vec3& p : points) {
    for (float a : {0.0f, 0.15f, 0.3f}) {
      const glm::vec3 at = Shake::jolt(base, p, a);
      ASSERT_TRUE(finite(at)) << p.x << " " << p.y << " " << p.z;
      EXPECT_GE(at.y, base.y);
      EXPECT_LE(glm::length(at - base), a + 1e-5f);
      const glm::quat q = Shake::tilt({0, 0, 1}, glm::vec2(p.x, p.z), a, 1.0f);
      ASSERT_TRUE(std::isfinite(q.w) && finite(glm::vec3(q.x, q.y, q.z)));
      // Still looking along its forward: a tilt turns about it, nothing more.
      EXPECT_NEAR(glm::dot(q * glm::vec3(0, 0, 1), glm::vec3(0, 0, 1)), 1.0f, 1e-5f);
    }
  }
  EXPECT_EQ(Shake::jolt(base, {0, 0, 0}, 0.3f), base);
}

// Put away mid-shake, it rests at its base until it is back.
TEST_F(ShakeTest, PutAwayMidShakeItRestsAtItsBase) {
  Shake& s = make(false);
  steps(103);
  ASSERT_TRUE(s.shaking());
  s.setEnabled(false);
  EXPECT_EQ(s.transform().localPosition(), base_);
  steps(150);
  EXPECT_EQ(s.transform().localPosition(), base_);
}

// Spins and shakes are only seen: with nothing drawn they do no work.
TEST_F(ShakeTest, WithNothingDrawnNeitherRunsAStep) {
  renderer_.setHeadless(true);
  const int before = movers_.moverCount();
  Shake& s = make(false);
  Rotor& r = s.gameObject().addComponent<Rotor>();
  steps(200);
  EXPECT_EQ(movers_.moverCount(), before);
  EXPECT_FALSE(r.enabled());
  EXPECT_EQ(s.transform().localPosition(), base_);
  EXPECT_EQ(s.transform().rotation(), plat::math::quatFromEuler({0, 30, 0}));
}

// Frames of uneven length add up: the turn is speed times their total time.
TEST_F(ShakeTest, RotorTurnsBySpeedTimesTheFramesTotalTime) {
  plat::GameObject& o = scene_.createObject("Gift");
  Rotor& r = o.addComponent<Rotor>();
  r.speed = {0, 90, 0};
  float total = 0;
  for (float dt : {0.016f, 0.05f, 0.007f, 0.033f, 0.1f, 0.021f, 0.09f}) {
    loop_.frame(dt);
    total += dt;
  }
  EXPECT_NEAR(o.transform().localEulerAngles().y, 90.0f * total, 1e-3f);
  EXPECT_NEAR(o.transform().localEulerAngles().x, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace bakery
