#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/base/Bounds.h"
#include "platform/base/Color.h"
#include "platform/base/Curve.h"
#include "platform/base/Rotations.h"
#include "platform/base/Vectors.h"

namespace plat {
namespace {

using namespace plat::math;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

void expectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-5f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Vectors, LerpsClampTheirFactor) {
  struct Case {
    float t, expected;
  } cases[] = {{-1.0f, 2.0f}, {0.0f, 2.0f}, {0.25f, 3.0f}, {1.0f, 6.0f}, {3.0f, 6.0f}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(lerp(2.0f, 6.0f, c.t), c.expected) << c.t;
    EXPECT_FLOAT_EQ(lerp(glm::vec3(2), glm::vec3(6), c.t).y, c.expected) << c.t;
    EXPECT_FLOAT_EQ(Color::lerp({0.2f, 0, 0}, {0.6f, 0, 0}, c.t).r * 10, c.expected) << c.t;
  }
  EXPECT_FLOAT_EQ(lerpUnclamped(2.0f, 6.0f, 1.5f), 8.0f);
  // Each component with its own, clamped factor (a ladder glide blends forward this way).
  expectNear(lerpComponents({0, 0, 0}, {10, 10, 10}, {0.5f, 2.0f, -1.0f}), {5, 10, 0});
  EXPECT_FLOAT_EQ(inverseLerp(2, 6, 5), 0.75f);
  EXPECT_FLOAT_EQ(inverseLerp(3, 3, 5), 0.0f);
}

TEST(Vectors, NormalizeSafeNeverReturnsNaN) {
  struct Case {
    glm::vec3 in, out;
  } cases[] = {{{3, 0, 4}, {0.6f, 0, 0.8f}},
               {{0, 0, 0}, {0, 0, 0}},
               {{1e-6f, 0, 0}, {0, 0, 0}},  // squared length 1e-12: counts as zero
               {{kNaN, 1, 0}, {0, 0, 0}},
               {{kInf, 0, 0}, {0, 0, 0}}};
  for (const auto& c : cases) {
    const glm::vec3 n = normalizeSafe(c.in);
    EXPECT_FALSE(std::isnan(n.x) || std::isnan(n.y) || std::isnan(n.z));
    expectNear(n, c.out);
  }
}

TEST(Vectors, OneToleranceForZeroAndEquality) {
  // Squared difference below 1e-10 is equal: 9e-6 apart (8.1e-11) is, 1.1e-5 (1.21e-10) isn't.
  EXPECT_TRUE(approxEqual(glm::vec3(1, 2, 3), glm::vec3(1 + 9e-6f, 2, 3)));
  EXPECT_FALSE(approxEqual(glm::vec3(0, 0, 0), glm::vec3(1.1e-5f, 0, 0)));
  EXPECT_TRUE(isZero(glm::vec3(9e-6f, 0, 0)));
  EXPECT_FALSE(isZero(glm::vec3(0, 0, 1e-4f)));
  EXPECT_TRUE(Color(1, 0.5f, 0, 1) == Color(1, 0.5f + 5e-6f, 0, 1));
  EXPECT_FALSE(Color(1, 0.5f, 0, 1) == Color(1, 0.5f, 0, 0.99f));
}

TEST(Vectors, PlaneHelpers) {
  EXPECT_FLOAT_EQ(horizontalDistance({0, 5, 0}, {3, -7, 4}), 5.0f);
  expectNear(projectOnPlane({1, 2, 3}, {0, 2, 0}), {1, 0, 3});
  expectNear(projectOnPlane({1, 2, 3}, {0, 0, 0}), {1, 2, 3});
  const glm::vec2 r = rotate2D({1, 0}, 90);
  EXPECT_NEAR(r.x, 0, 1e-6f);
  EXPECT_NEAR(r.y, 1, 1e-6f);
  // Positive turns about the vertical take forward (+z) towards right (+x).
  expectNear(rotateAboutY({0, 0, 1}, 90), {1, 0, 0});
  expectNear(rotateAboutY({0, 0, 1}, 15), quatFromEuler({0, 15, 0}) * glm::vec3(0, 0, 1));
}

TEST(Vectors, BezierRunsThroughItsEnds) {
  const glm::vec3 p0(0, 0, 0), p1(1, 2, 0), p2(2, 0, 0);
  expectNear(bezier(p0, p1, p2, 0), p0);
  expectNear(bezier(p0, p1, p2, 1), p2);
  expectNear(bezier(p0, p1, p2, 0.5f), {1, 1, 0});
  expectNear(bezier(p0, p1, p2, 7), p2);  // clamped like its lerps
}

TEST(Rotations, EulerRoundTrips) {
  const glm::vec3 cases[] = {{0, 0, 0},     {0, 90, 0},    {30, 45, 60},   {10, 180, -15},
                             {0, 180, 345}, {80, 270, 10}, {-30, 10, 200}, {359, 1, 0}};
  for (const glm::vec3& e : cases) {
    const glm::quat q = quatFromEuler(e);
    const glm::vec3 back = eulerFromQuat(q);
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
    // The same rotation, whatever triple names it.
    EXPECT_LT(angleBetween(q, quatFromEuler(back)), 0.01f) << e.x << " " << e.y << " " << e.z;
    if (e.x > -90 && e.x < 90) {
      EXPECT_NEAR(back.x, wrapDegrees(e.x), 1e-3f) << e.x << " " << e.y << " " << e.z;
    }
  }
  const glm::vec3 plain = eulerFromQuat(quatFromEuler({0, 180, 345}));
  expectNear(plain, {0, 180, 345}, 1e-3f);
}

TEST(Rotations, YawIsOutermost) {
  // Roll first, then pitch, then yaw: a 90 pitch tips forward down to -y whatever the yaw,
  // and a yaw of 90 then turns the pitched up vector from +z to +x.
  const glm::quat q = quatFromEuler({90, 90, 0});
  expectNear(q * glm::vec3(0, 0, 1), {0, -1, 0});
  expectNear(q * glm::vec3(0, 1, 0), {1, 0, 0});
  // Roll stays about the object's own forward even after yaw.
  const glm::quat r = quatFromEuler({0, 90, 90});
  expectNear(r * glm::vec3(0, 0, 1), {1, 0, 0});
  expectNear(r * glm::vec3(1, 0, 0), {0, 1, 0});
}

TEST(Rotations, GimbalLockFoldsRollIntoYaw) {
  const glm::vec3 e = eulerFromQuat(quatFromEuler({90, 30, 20}));
  EXPECT_NEAR(e.x, 90, 1e-2f);
  EXPECT_NEAR(e.z, 0, 1e-3f);
  EXPECT_LT(angleBetween(quatFromEuler(e), quatFromEuler({90, 30, 20})), 0.05f);
}

TEST(Rotations, LookRotationAndYaw) {
  struct Case {
    glm::vec3 dir;
    float yaw;
  } cases[] = {
      {{0, 0, 1}, 0}, {{1, 0, 0}, 90}, {{0, 0, -1}, 180}, {{-1, 0, 0}, 270}, {{1, 0.5f, 1}, 45}};
  for (const auto& c : cases) {
    const glm::quat q = lookRotation(c.dir);
    expectNear(q * glm::vec3(0, 0, 1), glm::normalize(c.dir));
    EXPECT_GT((q * glm::vec3(0, 1, 0)).y, 0.0f);        // stays upright
    EXPECT_NEAR((q * glm::vec3(1, 0, 0)).y, 0, 1e-5f);  // no roll
    EXPECT_NEAR(yawOf(c.dir), c.yaw, 1e-3f);
    EXPECT_NEAR(eulerFromQuat(q).y, c.yaw, 1e-3f);
  }
  // Degenerate input never gives NaN.
  const glm::quat zero = lookRotation({0, 0, 0});
  EXPECT_FLOAT_EQ(zero.w, 1.0f);
  const glm::quat nan = lookRotation({kNaN, 0, 1});
  EXPECT_FALSE(std::isnan(nan.w));
  const glm::quat up = lookRotation({0, 1, 0});
  expectNear(up * glm::vec3(0, 0, 1), {0, 1, 0});
  EXPECT_FLOAT_EQ(yawOf({0, 1, 0}), 0.0f);
}

TEST(Rotations, LerpTakesTheShortWay) {
  const glm::quat a = quatFromEuler({0, 10, 0});
  const glm::quat b = -quatFromEuler({0, 30, 0});  // the same rotation, other hemisphere
  EXPECT_NEAR(eulerFromQuat(math::lerp(a, b, 0.5f)).y, 20, 1e-2f);
  EXPECT_NEAR(eulerFromQuat(slerp(a, b, 0.5f)).y, 20, 1e-2f);
  EXPECT_NEAR(eulerFromQuat(slerp(a, b, 2.0f)).y, 30, 1e-2f);
}

TEST(ColorTest, BytesAndAlpha) {
  uint8_t b[4];
  Color(1.0f, 0.5f, -0.2f, 2.0f).toBytes(b);
  EXPECT_EQ(b[0], 255);
  EXPECT_EQ(b[1], 128);
  EXPECT_EQ(b[2], 0);
  EXPECT_EQ(b[3], 255);
  EXPECT_EQ(Color::fromRgbHex(0xFF8000).toRgbaHex(), 0xFF8000FFu);
  EXPECT_EQ(Color(0.2f, 0.4f, 0.6f).withAlpha(0).a, 0.0f);
  EXPECT_TRUE(Color(0.5f, 0.5f, 0.5f, 1) * Color(0.5f, 1, 0, 1) == Color(0.25f, 0.5f, 0, 1));
}

TEST(BoundsTest, EncapsulateAndTransform) {
  Bounds b({0, 0, 0}, {2, 2, 2});
  b.encapsulate(glm::vec3(3, 0, 0));
  expectNear(b.min(), {-1, -1, -1});
  expectNear(b.max(), {3, 1, 1});
  b.encapsulate(Bounds({0, 5, 0}, {1, 1, 1}));
  expectNear(b.max(), {3, 5.5f, 1});

  // A box turned 45 degrees about y and moved: its world box widens to the diagonal.
  const Bounds unit({0, 0, 0}, {2, 2, 2});
  glm::mat4 m = glm::mat4_cast(quatFromEuler({0, 45, 0}));
  m[3] = glm::vec4(10, 0, 0, 1);
  const Bounds w = unit.transformed(m);
  expectNear(w.center, {10, 0, 0});
  expectNear(w.extents, {std::sqrt(2.0f), 1, std::sqrt(2.0f)});
  EXPECT_TRUE(w.contains({11.3f, 0, 0}));
  EXPECT_FALSE(w.intersects(Bounds({0, 0, 0}, {1, 1, 1})));
}

TEST(CurveTest, LinearAndSmoothSegments) {
  // Keys out of order and a broken key: sorted, and the broken one dropped.
  const Curve lin({{1, 0, 0, 0}, {0, 1, 0, 0}, {0.5f, kNaN, 0, 0}}, Curve::Interpolation::Linear);
  ASSERT_EQ(lin.keys().size(), 2u);
  struct Case {
    float t, linear, smooth;
  } cases[] = {{-1, 1, 0}, {0, 1, 0},   {0.25f, 0.75f, 0.15625f}, {0.5f, 0.5f, 0.5f}, {1, 0, 1},
               {2, 0, 1},  {kNaN, 1, 0}};
  const Curve ease = Curve::easeInOut(0, 0, 1, 1);
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(lin.evaluate(c.t), c.linear) << c.t;
    EXPECT_FLOAT_EQ(ease.evaluate(c.t), c.smooth) << c.t;
  }
  EXPECT_FLOAT_EQ(Curve().evaluate(0.5f), 0.0f);
  EXPECT_FLOAT_EQ(Curve::constant(3).evaluate(0.5f), 3.0f);
  // Smooth: through every point, with the slope between the neighbours at inner keys and flat
  // ends (Hermite: 0.5 * h01 + 0.5 * 1 * h11 at the middle of the first segment).
  const Curve ramp = Curve::smooth({{0, 0}, {0.5f, 0.5f}, {1, 1}});
  EXPECT_FLOAT_EQ(ramp.evaluate(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(ramp.evaluate(0.25f), 0.1875f);
  EXPECT_FLOAT_EQ(ramp.evaluate(0.75f), 0.8125f);
}

}  // namespace
}  // namespace plat
