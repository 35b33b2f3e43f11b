#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/save/Database.h"
#include "game/status/GameStatusSO.h"
#include "platform/storage/DateTicks.h"
#include "platform/storage/FakeClock.h"
#include "platform/storage/SettingsStore.h"

namespace bakery {
namespace {

namespace ticks = plat::ticks;

constexpr int64_t kHour = 3600 * ticks::kPerSecond;
constexpr int64_t kDay = ticks::kPerDay;
constexpr int64_t kYear = 365 * kDay;
constexpr int64_t kTenYears = 3653 * kDay;  // 2024-03-09 to 2034-03-09, three leap days

// The true time of the first start: 2024-03-09 10:00 in a zone two hours ahead of UTC.
const int64_t kFirst = ticks::fromCivil({2024, 3, 9, 10, 0, 0, 0});

// A player's device clock jumps between two starts, then is put right on the next real days.
struct ClockCase {
  const char* name;
  int64_t shift;        // the second start is at kFirst + shift
  int64_t awaySeconds;  // what the second start reads as time away
  int daysAtShift;      // dayCount after the second start
  int daysNextRealDay;  // after a start on 2024-03-10, clock right again
  bool dayPassedNextRealDay;
};

void PrintTo(const ClockCase& c, std::ostream* os) {
  *os << c.name;
}

class ClockTable : public ::testing::TestWithParam<ClockCase> {
 protected:
  GameStatusSO& start(int64_t now) {
    clock.set(now);
    status = std::make_unique<GameStatusSO>(db, clock);
    status->load();
    return *status;
  }
  // What reaches the store must read back, with nothing below zero.
  void expectStoredSound(const char* when) {
    GameStatus saved;
    const auto decoded = Database::decode(store->getString("gs[0]"), saved);
    ASSERT_TRUE(decoded) << when << ": " << decoded.error();
    EXPECT_GE(saved.coins, 0.0f) << when;
    EXPECT_GE(saved.totalEarnings, saved.coins) << when;
    EXPECT_GE(saved.dayCount, 0) << when;
  }

  std::unique_ptr<plat::SettingsStore> store = plat::SettingsStore::inMemory();
  Database db{*store};
  plat::FakeClock clock{kFirst, 2 * kHour};
  std::unique_ptr<GameStatusSO> status;
};

TEST_P(ClockTable, ClockJumpsNeverRunTimeBackwardsNorLoseCoins) {
  const ClockCase& c = GetParam();
  start(kFirst).rewardCoins(40);
  status->spendCoins(15);
  status->save();

  GameStatusSO& shifted = start(kFirst + c.shift);
  EXPECT_EQ(shifted.coins(), 25.0f);
  EXPECT_EQ(shifted.totalEarnings(), 40.0f);
  EXPECT_EQ(shifted.secondsAway(), c.awaySeconds);
  EXPECT_EQ(shifted.dayCount(), c.daysAtShift);
  EXPECT_EQ(shifted.dayPassed(), c.daysAtShift > 0);
  shifted.rewardCoins(5);  // a save stamped with the wrong clock
  expectStoredSound("after the jump");

  GameStatusSO& fixed = start(kFirst + kDay - kHour);
  EXPECT_EQ(fixed.coins(), 30.0f);
  EXPECT_EQ(fixed.totalEarnings(), 45.0f);
  EXPECT_GE(fixed.secondsAway(), 0);
  EXPECT_EQ(fixed.dayCount(), c.daysNextRealDay);
  EXPECT_EQ(fixed.dayPassed(), c.dayPassedNextRealDay);
  fixed.save();
  expectStoredSound("clock put right");

  // From then on every real day counts again, however far the clock had run ahead.
  GameStatusSO& dayAfter = start(kFirst + 2 * kDay);
  EXPECT_EQ(dayAfter.dayCount(), c.daysNextRealDay + 1);
  EXPECT_TRUE(dayAfter.dayPassed());
  EXPECT_EQ(dayAfter.secondsAway(), (kDay + kHour) / ticks::kPerSecond);
  EXPECT_EQ(dayAfter.sessionCount(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Status, ClockTable,
    ::testing::Values(
        // The clock going back counts no day; the day the clock is right again is a new one.
        ClockCase{"BackADay", -kDay, 0, 0, 1, true}, ClockCase{"BackAYear", -kYear, 0, 0, 1, true},
        // Ten years ahead is one new day, with the whole span as time away; putting the clock
        // right afterwards counts nothing until the next real day.
        ClockCase{"ForwardTenYears", kTenYears, kTenYears / ticks::kPerSecond, 1, 1, false},
        ClockCase{"AnHourBackOnTheSameDay", -kHour, 0, 0, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A save stamped far in the future by a clock that ran ahead must not make the time away
// negative once the clock is right.
TEST(ClockTableEdges, ASaveFromTheFutureReadsAsNoTimeAway) {
  auto store = plat::SettingsStore::inMemory();
  Database db{*store};
  plat::FakeClock clock{kFirst + kTenYears};
  GameStatusSO ahead(db, clock);
  ahead.load();
  ahead.rewardCoins(1);
  clock.set(kFirst);
  GameStatusSO back(db, clock);
  back.load();
  EXPECT_EQ(back.secondsAway(), 0);
  EXPECT_EQ(back.dayCount(), 0);
  EXPECT_EQ(back.coins(), 1.0f);
}

}  // namespace
}  // namespace bakery
