#include <gtest/gtest.h>

#include <vector>

#include "game/production/JarPlan.h"

namespace bakery {
namespace {

std::vector<int> jarsOf(const std::vector<JarPlan::Slot>& slots) {
  std::vector<int> out;
  for (const auto& s : slots) out.push_back(s.jar);
  return out;
}

struct PlanCase {
  const char* name;
  std::vector<int> counts;
  int n;
  bool selling;
  int sellJar;
  std::vector<int> jars;
};

TEST(DisplayJarPlanTest, FillsToALevelBeforeTheLevelRises) {
  const PlanCase cases[] = {
      {"empty jars: level 1, then 2", {0, 0, 0, 0}, 6, false, -1, {0, 1, 2, 3, 0, 1}},
      {"the emptiest jar first, up to the highest", {2, 0, 1, 2}, 3, false, -1, {1, 1, 2}},
      {"a sale rotates from the emptiest", {2, 0, 1, 2}, 5, true, 3, {1, 2, 3, 0, 1}},
      {"the jar sold from is passed by", {1, 1, 1, 1}, 4, false, 1, {0, 2, 3, 0}},
      {"a lone jar being sold from still takes them", {4}, 3, false, 0, {0, 0, 0}},
      {"two jars, one sold from", {0, 0}, 3, false, 0, {0, 1, 1}},
  };
  for (const auto& c : cases) {
    const auto slots = JarPlan::plan(c.counts, c.n, c.selling, c.sellJar);
    EXPECT_EQ(jarsOf(slots), c.jars) << c.name;
  }
}

TEST(DisplayJarPlanTest, HeightsFollowThePlannedCounts) {
  const auto slots = JarPlan::plan(std::vector<int>{2, 0, 1, 2}, 3, false, -1);
  ASSERT_EQ(slots.size(), 3u);
  EXPECT_EQ(slots[0].height, 0);
  EXPECT_EQ(slots[1].height, 1);
  EXPECT_EQ(slots[2].height, 1);
}

TEST(DisplayJarPlanTest, BeyondLimitsHeightsStopAtTheTopLayer) {
  const auto slots = JarPlan::plan(std::vector<int>{5, 5}, 4, false, -1, 5);
  for (const auto& s : slots) EXPECT_EQ(s.height, 5);
}

TEST(DisplayJarPlanTest, NothingToPlan) {
  EXPECT_TRUE(JarPlan::plan(std::vector<int>{}, 3, false, -1).empty());
  EXPECT_TRUE(JarPlan::plan(std::vector<int>{0, 0}, 0, false, -1).empty());
}

}  // namespace
}  // namespace bakery
