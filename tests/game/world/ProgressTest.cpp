#include <algorithm>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "game/world/ProductOffer.h"
#include "game/world/ProgessSO.h"
#include "game/world/ProgressStepListSO.h"
#include "platform/base/Random.h"

namespace bakery {
namespace {

struct Steps {
  Steps() {
    for (int level : {5, 10, 20, 40})
      list.list.push_back(ProgressStep{level, {}, {}, {}, {}, {}, true});
    list.list[2].notify = false;
    progress.steps = &list;
    progress.unlockPopup = [this](const ProgressWindowParam& p) { opened.push_back(p.elememt); };
  }
  ProgressStepListSO list;
  ProgessSO progress;
  std::vector<int> opened;
};

TEST(ProgressSteps, QueriesOnTheSignExample) {
  Steps s;
  // Level 12: step 2 is next, its level 20, and 9 pans remain.
  EXPECT_EQ(s.progress.currentStep(12), 2);
  EXPECT_EQ(s.progress.maxLevel(12), 20);
  EXPECT_EQ(s.progress.maxLevel(12) - 12 + 1, 9);
  EXPECT_EQ(s.progress.currentStep(5), 0) << "a step's own level still counts as next";
  EXPECT_EQ(s.progress.currentStep(41), 4);
  EXPECT_EQ(s.progress.maxLevel(41), 40) << "clamped to the last step";
  EXPECT_EQ(s.progress.step(-3).level, 5);
}

TEST(ProgressSteps, ReachingAStepSetsItsFlagOnceAndNotifiesWhenAsked) {
  Steps s;
  bool gold = false;
  EXPECT_FALSE(s.progress.isUnlocked(gold, 0, 4, 1));
  EXPECT_TRUE(s.progress.isUnlocked(gold, 0, 5, 1));
  EXPECT_TRUE(gold);
  EXPECT_TRUE(s.progress.isUnlocked(gold, 0, 0, 1)) << "a set flag stays reached";
  bool office = false;
  EXPECT_TRUE(s.progress.isUnlocked(office, 2, 25, 1));
  bool beyond = false;
  EXPECT_FALSE(s.progress.isUnlocked(beyond, 4, 1000, 1)) << "no fifth step to reach";
  EXPECT_EQ(s.opened, std::vector<int>{0}) << "step 2 does not notify; step 0 once";
}

struct OfferCase {
  const char* name;
  int number;
  int productCount;
  std::vector<int> products;  // floors 0 .. number - 1
  ProductOffer::Kind kind;
  std::vector<int> allowed;  // every option must be one of these
};

class OfferTable : public ::testing::TestWithParam<OfferCase> {};

TEST_P(OfferTable, OffersOnlyProductsLeftInTheCycle) {
  const OfferCase& c = GetParam();
  for (uint64_t seed = 0; seed < 20; ++seed) {
    plat::Random random(seed);
    const ProductOffer o = ProductOffer::choose(c.number, c.productCount, c.products, random);
    ASSERT_EQ(o.kind, c.kind) << c.name;
    for (int opt : o.options)
      EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), opt), c.allowed.end())
          << c.name << ": offered " << opt;
    if (o.kind == ProductOffer::Kind::Ask) {
      EXPECT_NE(o.options[0], o.options[1]) << c.name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Offers, OfferTable,
    ::testing::Values(
        OfferCase{"floor 1 gets products 1 and 3", 1, 6, {0}, ProductOffer::Kind::Ask, {1, 3}},
        OfferCase{"within a cycle", 3, 6, {0, 1, 4}, ProductOffer::Kind::Ask, {2, 3, 5}},
        OfferCase{"two left: both offered", 4, 6, {0, 3, 1, 5}, ProductOffer::Kind::Ask, {2, 4}},
        OfferCase{"one left: taken", 5, 6, {0, 3, 1, 5, 2}, ProductOffer::Kind::Single, {4}},
        OfferCase{"a new cycle skips the last two floors",
                  6,
                  6,
                  {0, 3, 1, 5, 2, 4},
                  ProductOffer::Kind::Ask,
                  {0, 1, 3, 5}},
        OfferCase{"floor 11 takes the last of its cycle",
                  11,
                  6,
                  {0, 3, 1, 5, 2, 4, 0, 1, 3, 5, 2},
                  ProductOffer::Kind::Single,
                  {4}},
        OfferCase{"eight products",
                  9,
                  8,
                  {0, 1, 3, 2, 4, 5, 6, 7, 0},
                  ProductOffer::Kind::Ask,
                  {1, 2, 3, 4, 5, 6}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(ProductOffers, ANewCycleDrawsBothOptionsFromTheWholeRest) {
  // Over many draws every remaining candidate shows up: the draw is not stuck on the first ones.
  const std::vector<int> below{0, 3, 1, 5, 2, 4};
  std::set<int> seen;
  for (uint64_t seed = 0; seed < 200; ++seed) {
    plat::Random random(seed);
    const ProductOffer o = ProductOffer::choose(6, 6, below, random);
    seen.insert(o.options.begin(), o.options.end());
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 3, 5}));
  EXPECT_EQ(ProductOffer::firstUnused(3, 6, {0, 1, 3}), 2);
}

}  // namespace
}  // namespace bakery
