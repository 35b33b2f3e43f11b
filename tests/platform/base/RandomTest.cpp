#include <climits>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/Random.h"

namespace plat {
namespace {

TEST(RandomTest, SameSeedSameNumbersOnEveryMachine) {
  // Pinned: xoshiro128** seeded through splitmix64. If these move, every seeded replay and
  // test of the game's odds moves with them.
  Random r(0);
  EXPECT_EQ(r.nextU32(), 0xdec9045du);
  EXPECT_EQ(r.nextU32(), 0x9a089d75u);
  EXPECT_EQ(r.nextU32(), 0xab77d362u);
  EXPECT_EQ(r.nextU32(), 0xc3e16405u);

  Random a(12345), b(12345), c(12346);
  std::vector<float> fa, fb, fc;
  for (int i = 0; i < 100; ++i) {
    fa.push_back(a.range(-5.0f, 5.0f));
    fb.push_back(b.range(-5.0f, 5.0f));
    fc.push_back(c.range(-5.0f, 5.0f));
  }
  EXPECT_EQ(fa, fb);
  EXPECT_NE(fa, fc);
}

TEST(RandomTest, StateCanBePutAsideAndResumed) {
  Random r(7);
  r.nextU32();
  const Random::State saved = r.state();
  const int first = r.range(0, 1000);
  r.setState(saved);
  EXPECT_EQ(r.range(0, 1000), first);
  // An all-zero state would be stuck at zero for ever.
  r.setState({0, 0, 0, 0});
  EXPECT_NE(r.nextU32() | r.nextU32(), 0u);
}

TEST(RandomTest, IntRangesExcludeTheTop) {
  struct Case {
    int a, b, lo, hi;
  } cases[] = {{0, 3, 0, 2},
               {-2, 2, -2, 1},
               {5, 5, 5, 5},
               {5, 2, 3, 5},  // reversed: (b, a]
               {INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1}};
  Random r(99);
  for (const auto& c : cases) {
    bool sawLo = false, sawHi = false;
    for (int i = 0; i < 2000; ++i) {
      const int v = r.range(c.a, c.b);
      ASSERT_GE(v, c.lo) << c.a << ".." << c.b;
      ASSERT_LE(v, c.hi) << c.a << ".." << c.b;
      sawLo |= v == c.lo;
      sawHi |= v == c.hi;
    }
    if (c.hi - int64_t(c.lo) < 10) {
      EXPECT_TRUE(sawLo && sawHi) << c.a << ".." << c.b;
    }
  }
}

TEST(RandomTest, IntRangeIsFair) {
  // Product picks and pet odds rest on this: each of 5 outcomes about a fifth of the time.
  Random r(3);
  int counts[5] = {};
  constexpr int kDraws = 50000;
  for (int i = 0; i < kDraws; ++i) counts[r.range(0, 5)]++;
  for (int c : counts) EXPECT_NEAR(c, kDraws / 5, kDraws / 50);
}

TEST(RandomTest, FloatRanges) {
  Random r(5);
  double sum = 0;
  float lo = 1, hi = 0;
  for (int i = 0; i < 20000; ++i) {
    const float v = r.value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    const float open = r.value01Open();
    ASSERT_GE(open, 0.0f);
    ASSERT_LT(open, 1.0f);
    const float x = r.range(2.0f, -3.0f);  // either order
    ASSERT_GE(x, -3.0f);
    ASSERT_LE(x, 2.0f);
    sum += v;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_NEAR(sum / 20000, 0.5, 0.01);
  EXPECT_LT(lo, 0.001f);
  EXPECT_GT(hi, 0.999f);
  EXPECT_EQ(r.range(4.0f, 4.0f), 4.0f);
}

TEST(RandomTest, ValueReachesBothEnds) {
  // The next output depends on the second state word alone: these give all ones and zero.
  Random r;
  const struct {
    uint32_t word;
    float value, open;
  } cases[] = {{0x831c71c7u, 1.0f, 1.0f - 1.0f / 16777216.0f}, {0u, 0.0f, 0.0f}};
  for (const auto& c : cases) {
    r.setState({1, c.word, 2, 3});
    EXPECT_EQ(r.value(), c.value);
    r.setState({1, c.word, 2, 3});
    EXPECT_EQ(r.value01Open(), c.open);
    r.setState({1, c.word, 2, 3});
    EXPECT_EQ(r.range(-2.0f, 6.0f), c.value == 1.0f ? 6.0f : -2.0f);
  }
}

TEST(RandomTest, PointsInAndOnTheUnitShapes) {
  Random r(11);
  glm::vec3 mean(0);
  for (int i = 0; i < 5000; ++i) {
    const glm::vec2 c = r.insideUnitCircle();
    ASSERT_LE(glm::dot(c, c), 1.0f);
    const glm::vec3 s = r.insideUnitSphere();
    ASSERT_LE(glm::dot(s, s), 1.0f);
    const glm::vec3 on = r.onUnitSphere();
    ASSERT_NEAR(glm::length(on), 1.0f, 1e-5f);
    mean += on;
  }
  mean /= 5000.0f;
  EXPECT_LT(glm::length(mean), 0.05f);
}

}  // namespace
}  // namespace plat
