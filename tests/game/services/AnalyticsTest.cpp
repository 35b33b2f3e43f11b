/*
 * Calls Analytics operations against a package that records them and a log that writes into a
 * vector, then compares both with expected values. For each row of the main table a fresh Recorded
 * is built, ticked once and called once, so one recorded call and one log line are expected. Two
 * further tests cover an impression without a usable location and amounts beyond the range of int.
 */
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/debug/Log.h"
#include "game/services/Analytics.h"
#include "game/services/EventAmount.h"
#include "game/tick/Movers.h"
#include "tests/game/services/RecordingPackage.h"

namespace bakery {
namespace {

using plat::EventParams;
using S = std::string;

// Members are built in declaration order: lines and breaks exist before the log callbacks that
// fill them, and the package and log before the Analytics that uses them. The callbacks capture
// this, so a Recorded has to stay where it was built.
struct Recorded {
  Movers movers;
  std::vector<std::string> lines;
  int breaks = 0;
  Log log{movers, [this](std::string_view l) { lines.emplace_back(l); }, [this] { ++breaks; }};
  testing::RecordingPackage package;
  Analytics analytics{package, log};
};

struct Case {
  const char* what;
  std::function<void(Analytics&)> call;
  const char* kind;
  const char* name;  // events
  // Compared for missionStarted alone, which hands the number over beside the parameters; 0 in the
  // other rows.
  int mission;       // mission started
  // Compared as a whole, so a key in another position, a changed spelling or an extra entry fails
  // the row.
  EventParams params;
  const char* line;
};

// Some operations add one to the mission they are given and some pass it on: missionStarted(3)
// sends 4, while levelUpChoice(2) sends 2. Coins given as 1500.9 arrive as 1500, both in coins and
// in coinBalance, and the log line shows the same whole number.
TEST(Analytics, EveryOperationSendsItsKeysInOrderThenLogsItsLine) {
  const std::vector<Case> cases = {
      {"mission started: num + 1, coins before the level in the line",
       [](Analytics& a) { a.missionStarted(3, 7, 1500.9, 40, 900, 12000); },
       "missionStarted",
       "",
       4,
       {{"coins", 1500},
        {"avatar_level", 7},
        {"diamonds", 40},
        {"cost", 900},
        {"totalEarnings", 12000},
        {"coinBalance", 1500}},
       "*** MissionStarted(4,1500,7,40,900,12000)"},
      {"mission complete",
       [](Analytics& a) { a.missionCompleted(2, 7, 1500, 40, 12000); },
       "missionComplete",
       "",
       0,
       {{"missionID", 3},
        {"coins", 1500},
        {"avatar_level", 7},
        {"diamonds", 40},
        {"totalEarnings", 12000},
        {"coinBalance", 1500}},
       "*** MissionCompleted(3,1500,7,40,12000)"},
      {"shop",
       [](Analytics& a) { a.shopUnlocked(1, "petShop", 250, 200); },
       "event",
       "unlockedShop",
       0,
       {{"missionID", 2}, {"cashCredit", 250}, {"shopType", S("petShop")}, {"cost", 200}},
       "*** ShopUnlocked(2,\"petShop\",250,200)"},
      {"item",
       [](Analytics& a) { a.itemPurchased(0, "worker", "hire", 80, 60); },
       "event",
       "itemsPurchased",
       0,
       {{"missionID", 1},
        {"cashCredit", 80},
        {"shopType", S("worker")},
        {"purchaseType", S("hire")},
        {"cost", 60}},
       "*** ItemsPurchased(1,\"worker\",\"hire\",80,60)"},
      {"monster",
       [](Analytics& a) { a.cookieMonsterCompleted(5); },
       "event",
       "cookieMonsterCompleted",
       0,
       {{"missionID", 6}},
       "*** CookeMonsterCompleted(6)"},
      {"level-up: missionID as passed",
       [](Analytics& a) { a.levelUpChoice(2, 9, 1); },
       "event",
       "levelUpChoice",
       0,
       {{"missionID", 2}, {"level", 9}, {"choice", 1}},
       "*** LevelUpChoice(2,9,1)"},
      {"first menu",
       [](Analytics& a) { a.openFirstMenu(1); },
       "event",
       "openFirstMenu",
       0,
       {{"missionID", 1}},
       "*** OpenFirstMenu(1)"},
      {"first award",
       [](Analytics& a) { a.openFirstAward(1); },
       "event",
       "openFirstAward",
       0,
       {{"missionID", 1}},
       "*** OpenFirstAward(1)"},
      {"award",
       [](Analytics& a) { a.collectAward(1, 3, 12); },
       "event",
       "collectAward",
       0,
       {{"missionID", 1}, {"awardRank", 3}, {"awardID", 12}},
       "*** CollectAward(1,3,12)"},
      {"baker's choice",
       [](Analytics& a) { a.bakersChoice(1, 3); },
       "event",
       "bakersChoice",
       0,
       {{"missionID", 1}, {"cookieID", 3}},
       "*** BakersChoice(1,3)"},
      {"impression, ready",
       [](Analytics& a) { a.impression(1, "postBakedGood", true); },
       "event",
       "impression",
       0,
       {{"missionID", 1}, {"location", S("postBakedGood")}, {"adReady", 1}},
       "*** Impression(1,\"postBakedGood\",True)"},
      {"impression, not ready",
       [](Analytics& a) { a.impression(0, "pet", false); },
       "event",
       "impression",
       0,
       {{"missionID", 0}, {"location", S("pet")}, {"adReady", 0}},
       "*** Impression(0,\"pet\",False)"},
      {"user experience",
       [](Analytics& a) { a.userExperience("petFTUI2"); },
       "event",
       "petFTUI2",
       0,
       {},
       "*** UserExperience(\"petFTUI2\")"},
      {"office",
       [](Analytics& a) { a.managersOfficeUnlocked(2, 4); },
       "event",
       "managersOfficeUnlock",
       0,
       {{"missionID", 3}, {"cookieID", 4}},
       "*** ManagersOfficeUnlocked(3,4)"},
      {"portal",
       [](Analytics& a) { a.portalUnlocked(2, 4); },
       "event",
       "portalUnlock",
       0,
       {{"missionID", 3}, {"cookieID", 4}},
       "*** PortalUnlocked(3,4)"},
      {"portal used",
       [](Analytics& a) { a.portalUsed(0, 6); },
       "event",
       "portalUsed",
       0,
       {{"missionIDfrom", 1}, {"missinonIDto", 7}},
       "*** PortalUsed(1,7)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Recorded r;
    // One tick moves the step count from 0 to 1, which is the 1 passed to infoLine below.
    r.movers.tick(0.02f);
    c.call(r.analytics);
    ASSERT_EQ(r.package.calls.size(), 1u);
    const auto& call = r.package.calls[0];
    EXPECT_EQ(call.kind, c.kind);
    EXPECT_EQ(call.name, c.name);
    if (call.kind == "missionStarted") {
      EXPECT_EQ(call.mission, c.mission);
    }
    // Target, timed and internal are arguments of sendEvent; for the mission calls the recorder
    // leaves them at their defaults.
    if (call.kind == "event") {
      EXPECT_EQ(call.target, Analytics::kTarget);
      EXPECT_FALSE(call.timed);
      EXPECT_FALSE(call.internal);
    }
    EXPECT_EQ(call.params, c.params);
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0], Log::infoLine(1, c.line));
  }
}

// A missing location and an empty one are treated alike: one break, one line and nothing sent. A
// single space also sends nothing, but neither breaks nor logs. No tick is made here, so the break
// line carries step 0.
TEST(Analytics, AnImpressionWithoutALocationBreaksAndABlankOneIsSilent) {
  const struct {
    std::optional<std::string_view> loc;
    int breaks;
    size_t lines;
  } cases[] = {{std::nullopt, 1, 1}, {"", 1, 1}, {" ", 0, 0}};
  for (const auto& c : cases) {
    Recorded r;
    r.analytics.impression(1, c.loc, true);
    EXPECT_TRUE(r.package.calls.empty());
    EXPECT_EQ(r.breaks, c.breaks);
    ASSERT_EQ(r.lines.size(), c.lines);
    if (c.lines) {
      EXPECT_EQ(r.lines[0], Log::breakLine(0, "event without location"));
    }
  }
}

// Fractions are cut off (12.9 becomes 12) and larger values stop at the limits (5e12 becomes
// INT_MAX). Converting an out-of-range double straight to int is undefined in C++, so the limit
// has to be applied before the conversion.
TEST(Analytics, AmountsSaturateAtTheThirtyTwoBitRange) {
  const struct {
    double amount;
    int sent;
  } cases[] = {{0, 0}, {12.9, 12}, {2147483647.0, INT_MAX}, {5e12, INT_MAX}, {-5e12, INT_MIN}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    EXPECT_EQ(eventAmount(c.amount), c.sent);
    Recorded r;
    // Mission 0 is sent as 1 and the level is 1, which gives the prefix searched for below: for
    // 12.9 it is "(1,12,1,".
    r.analytics.missionStarted(0, 1, c.amount, c.amount, 0, c.amount);
    const EventParams& p = r.package.calls.at(0).params;
    EXPECT_EQ(p[0].second, plat::EventValue(c.sent));  // coins
    EXPECT_EQ(p[5].second, plat::EventValue(c.sent));  // coinBalance repeats it
    EXPECT_NE(r.lines.at(0).find("(1," + std::to_string(c.sent) + ",1,"), std::string::npos);
  }
}

}  // namespace
}  // namespace bakery
