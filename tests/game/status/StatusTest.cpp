/*
 * Runs a status object against an in-memory store and a hand-set clock, and checks what its calls
 * return, which signals they raise, what text reaches the store and how days and time away are
 * counted. The fixture keeps store, clock and signals alive while start() replaces the status
 * object, so a later start reads what an earlier one saved. A table covers single operations from
 * a known saved state; the tests after it cover sequences of calls and loading. The clock has to
 * be set before start(), because loading compares it with the saved times.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/save/Database.h"
#include "game/save/VariableDataStorageTypeSO.h"
#include "game/signals/GameEvent.h"
#include "game/status/GameStatusReportSO.h"
#include "game/status/GameStatusSO.h"
#include "game/status/IHaptics.h"
#include "platform/storage/DateTicks.h"
#include "platform/storage/FakeClock.h"
#include "platform/storage/SettingsStore.h"

namespace bakery {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
namespace ticks = plat::ticks;

constexpr int64_t kHour = 3600 * ticks::kPerSecond;
constexpr int64_t kOffset = 2 * kHour;  // the player's zone is two hours ahead of UTC

// Local time in March 2024 as ticks: at(9, 23, 55) is 9 March, 23:55. With hour 0 it gives the
// midnight that previousSession is compared with.
int64_t at(int day, int hour, int minute = 0) {
  return ticks::fromCivil({2024, 3, day, hour, minute, 0, 0});
}
// Packs local ticks together with the zone offset, the form that closedTime() and a written
// lastSave have. previousSession is a file time instead, so an expected value must use the
// matching conversion.
int64_t binaryOf(int64_t local) {
  return ticks::toBinaryLocal(local, kOffset);
}

// Hears a signal and notes "<name>=<value>" in a log shared by every signal of the fixture.
template <class T>
struct Heard : GameEventReceiver<T> {
  Heard(std::string n, std::vector<std::string>& log) : name(std::move(n)), log(log) {}
  void onRaised(T v) override {
    // The value is cut to a whole number for the log, so 15.9 would read "coins=15". Tests that
    // care about the exact amount ask the status itself.
    if constexpr (std::is_same_v<T, bool>)
      log.push_back(name + "=" + (v ? "on" : "off"));
    else
      log.push_back(name + "=" + std::to_string(static_cast<int>(v)));
  }
  std::string name;
  // A reference, so float and bool signals land in one list and their order across types can be
  // checked. The vector must outlive this listener.
  std::vector<std::string>& log;
};

// Keeps the amounts passed to spentCoins, in call order, and ignores the other reports.
struct SpentReport : GameStatusReportSO {
  void spentCoins(float c) override { spent.push_back(c); }
  void itemCollected(plat::Component&) override {}
  void petBought() override {}
  void workerHired() override {}
  void workerUpgraded() override {}
  void playerLevelUp() override {}
  void dayPassed() override {}
  std::vector<float> spent;
};

struct CountingHaptics : IHaptics {
  void lightImpact() override { ++pulses; }
  int pulses = 0;
};

// One save store across several starts of the game; each start is a fresh status asset.
class Status : public ::testing::Test {
 protected:
  // Listeners are registered once for the whole test, because start() hands the same signal
  // objects to each new status.
  Status() {
    coinsUpdated.registerListener(coinsHeard);
    gemsUpdated.registerListener(gemsHeard);
    musicToggled.registerListener(musicHeard);
    hapticsToggled.registerListener(hapticsHeard);
    soundToggled.registerListener(soundHeard);
  }

  // Stands for launching the game again. The old status is destroyed here without a save, so only
  // what its own calls stored carries over, and a reference from an earlier start() must not be
  // used afterwards.
  GameStatusSO& start() {
    status = std::make_unique<GameStatusSO>(
        db, clock,
        GameStatusLinks{&storage, &coinsUpdated, &gemsUpdated, &musicToggled, &hapticsToggled,
                        &soundToggled, &report, &haptics});
    status->load();
    // Drops whatever loading raised, so a test sees only the signals of its own calls.
    heard.clear();
    return *status;
  }
  std::string stored() const { return store->getString("gs[0]"); }
  // Decodes the stored text afresh, so it shows what was really saved and not what the status
  // holds in memory. A failed decode fails the test but does not stop it, and the caller still
  // gets a record.
  GameStatus storedRecord() {
    GameStatus r;
    const auto decoded = Database::decode(stored(), r);
    EXPECT_TRUE(decoded) << decoded.error();
    return r;
  }

  // Declaration order matters from here on: db refers to the store and, through its callback, to
  // storageLog, so both are declared before it and destroyed after it.
  std::unique_ptr<plat::SettingsStore> store = plat::SettingsStore::inMemory();
  std::vector<std::string> storageLog;
  Database db{*store, [this](std::string_view l) { storageLog.emplace_back(l); }};
  plat::FakeClock clock{at(9, 10), kOffset};
  // Passed to each status by pointer, so a test changes the storage mode by setting the value
  // before the next start().
  VariableDataStorageTypeSO storage;
  std::vector<std::string> heard;
  GameEventFloatSO coinsUpdated, gemsUpdated;
  GameEventBoolSO musicToggled, hapticsToggled, soundToggled;
  Heard<float> coinsHeard{"coins", heard}, gemsHeard{"gems", heard};
  Heard<bool> musicHeard{"music", heard}, hapticsHeard{"haptics", heard},
      soundHeard{"sound", heard};
  SpentReport report;
  CountingHaptics haptics;
  // Declared last so that it is destroyed first, while the database, clock and linked signals it
  // was given still exist.
  std::unique_ptr<GameStatusSO> status;
};

// ---- operations --------------------------------------------------------------------------------

struct OpCase {
  const char* name;
  std::function<void(GameStatusSO&)> given;  // the state before, set through the interface
  std::function<float(GameStatusSO&)> act;   // returns what the call returns (0 for none)
  std::vector<std::string> signals;          // what the call raised, in order
  // Whether act changed the stored text. A save made by given does not count, since the comparison
  // text is taken after it.
  bool saves;
  // Gets the status as const together with the result of act, so it checks the outcome without
  // changing it.
  std::function<void(const GameStatusSO&, float result)> then;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const OpCase& c, std::ostream* os) {
  *os << c.name;
}

void nothing(GameStatusSO&) {}
// Arrives as exactly 30 with the default boost, the figure the spending cases count down from.
void coins30(GameStatusSO& s) {
  s.rewardCoins(30);
}
void gems8(GameStatusSO& s) {
  s.rewardGems(8);
}

// Status already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Operations : public Status, public ::testing::WithParamInterface<OpCase> {};

TEST_P(Operations, ChangeTheRecordRaiseTheirSignalAndSaveAsDocumented) {
  const OpCase& c = GetParam();
  GameStatusSO& s = start();
  c.given(s);
  s.save();  // a known stored text to compare with
  const std::string before = stored();
  clock.advance(ticks::kPerSecond);  // so a save shows as a new lastSave
  // given raises signals too: coins30 has already logged "coins=30", which would otherwise stand
  // before the "coins=0" expected from spending.
  heard.clear();
  report.spent.clear();
  const float result = c.act(s);
  EXPECT_EQ(heard, c.signals);
  // Even an operation that leaves the other fields as they were is caught if it saves, because the
  // new text carries a time one second later.
  EXPECT_EQ(stored() != before, c.saves);
  c.then(s, result);
}

// Where the call returns nothing, the comma operator runs it and then yields 0.0f. The lambda at
// the end turns each case name into a test name, so names must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    GameStatusSO, Operations,
    ::testing::Values(
        OpCase{"RewardCoinsBoostedAboveOne",
               [](GameStatusSO& s) { s.coinBoost = 1.5f; },
               [](GameStatusSO& s) { return s.rewardCoins(10), 0.0f; },
               {"coins=15"},
               true,
               [](const GameStatusSO& s, float) {
                 // 10 times 1.5 is 15, and the boosted amount also goes into the total earnings. A
                 // boost counts only above one: in the next case 0.5 still pays 10, not 5.
                 EXPECT_EQ(s.coins(), 15.0f);
                 EXPECT_EQ(s.totalEarnings(), 15.0f);
               }},
        OpCase{"RewardCoinsIgnoresABoostBelowOne",
               [](GameStatusSO& s) { s.coinBoost = 0.5f; },
               [](GameStatusSO& s) { return s.rewardCoins(10), 0.0f; },
               {"coins=10"},
               true,
               [](const GameStatusSO& s, float) { EXPECT_EQ(s.totalEarnings(), 10.0f); }},
        OpCase{"RewardGemsIsNeverBoosted",
               [](GameStatusSO& s) { s.coinBoost = 3.0f; },
               [](GameStatusSO& s) { return s.rewardGems(5), 0.0f; },
               {"gems=5"},
               true,
               [](const GameStatusSO& s, float) { EXPECT_EQ(s.gems(), 5.0f); }},
        OpCase{"SetGemsNeverLowers",
               gems8,
               [](GameStatusSO& s) { return s.setGems(5), 0.0f; },
               {},
               false,
               [](const GameStatusSO& s, float) { EXPECT_EQ(s.gems(), 8.0f); }},
        OpCase{"SetGemsRaises",
               gems8,
               [](GameStatusSO& s) { return s.setGems(12), 0.0f; },
               {"gems=12"},
               true,
               [](const GameStatusSO& s, float) { EXPECT_EQ(s.gems(), 12.0f); }},
        OpCase{"SpendCoinsTakesWhatThereIs",
               coins30,
               [](GameStatusSO& s) { return s.spendCoins(50); },
               {"coins=0"},
               false,
               [](const GameStatusSO& s, float taken) {
                 // Asked for 50 with 30 in hand, the call takes 30 and returns that, so a caller
                 // must go by the result and not by what it asked for.
                 EXPECT_EQ(taken, 30.0f);
                 EXPECT_EQ(s.coins(), 0.0f);
                 // Spending lowers the coins but not the total earned. It also does not save, so
                 // the stored record still has 30 coins until something else saves.
                 EXPECT_EQ(s.totalEarnings(), 30.0f);
               }},
        OpCase{"SpendCoinsTakesTheAmountWhenThereIsEnough",
               coins30,
               [](GameStatusSO& s) { return s.spendCoins(20); },
               {"coins=10"},
               false,
               [](const GameStatusSO& s, float taken) {
                 EXPECT_EQ(taken, 20.0f);
                 EXPECT_EQ(s.coins(), 10.0f);
               }},
        OpCase{"SpendGemsTakesWhatThereIs",
               gems8,
               [](GameStatusSO& s) { return s.spendGems(50); },
               {"gems=0"},
               false,
               [](const GameStatusSO& s, float taken) {
                 // Gems follow the same limit: 50 asked, 8 held, 8 taken and none left.
                 EXPECT_EQ(taken, 8.0f);
                 EXPECT_EQ(s.gems(), 0.0f);
               }},
        OpCase{"ToggleMusic",
               nothing,
               [](GameStatusSO& s) { return s.toggleMusic(), 0.0f; },
               {"music=off"},
               true,
               [](const GameStatusSO& s, float) { EXPECT_FALSE(s.music()); }},
        OpCase{"ToggleSound",
               nothing,
               [](GameStatusSO& s) { return s.toggleSound(), 0.0f; },
               {"sound=off"},
               true,
               [](const GameStatusSO& s, float) { EXPECT_FALSE(s.sound()); }},
        OpCase{"ToggleHaptics",
               nothing,
               [](GameStatusSO& s) { return s.toggleHaptics(), 0.0f; },
               {"haptics=off"},
               true,
               [](const GameStatusSO& s, float) { EXPECT_FALSE(s.haptics()); }},
        OpCase{"DeclinedToRateApp",
               nothing,
               [](GameStatusSO& s) { return s.declinedToRateApp(), 0.0f; },
               {},
               true,
               [](const GameStatusSO& s, float) { EXPECT_EQ(s.appRateDeclines(), 1); }},
        OpCase{"AcceptedToRateApp",
               nothing,
               [](GameStatusSO& s) { return s.acceptedToRateApp(), 0.0f; },
               {},
               true,
               [](const GameStatusSO& s, float) { EXPECT_TRUE(s.appRated()); }},
        OpCase{"DebugPlayerLevelUp",
               nothing,
               [](GameStatusSO& s) { return s.debugPlayerLevelUp(), 0.0f; },
               {},
               true,
               [](const GameStatusSO& s, float) { EXPECT_EQ(s.playerLevel(), 1); }},
        OpCase{"RewardForCashWithoutCoins",
               nothing,
               [](GameStatusSO& s) { return s.rewardForCash() ? 1.0f : 0.0f; },
               {},
               false,
               [](const GameStatusSO&, float r) { EXPECT_EQ(r, 0.0f); }},
        OpCase{"RewardForCashOnce",
               [](GameStatusSO& s) {
                 // The reward is refused while there are no coins, so one coin is needed for the
                 // first call to succeed. That uses it up, and act then makes the refused second
                 // call.
                 s.rewardCoins(1);
                 EXPECT_TRUE(s.rewardForCash());
               },
               [](GameStatusSO& s) { return s.rewardForCash() ? 1.0f : 0.0f; },
               {},
               false,
               [](const GameStatusSO&, float r) { EXPECT_EQ(r, 0.0f); }},
        OpCase{"RewardForCashTheFirstTime",
               coins30,
               [](GameStatusSO& s) { return s.rewardForCash() ? 1.0f : 0.0f; },
               {},
               true,
               [](const GameStatusSO&, float r) { EXPECT_EQ(r, 1.0f); }},
        OpCase{"IsFirstMenuOpenOnlyOnce",
               [](GameStatusSO& s) { EXPECT_TRUE(s.isFirstMenuOpen()); },
               [](GameStatusSO& s) { return s.isFirstMenuOpen() ? 1.0f : 0.0f; },
               {},
               false,
               [](const GameStatusSO&, float r) { EXPECT_EQ(r, 0.0f); }},
        OpCase{"IsFirstCashierUnlockEveryTime",
               [](GameStatusSO& s) { EXPECT_TRUE(s.isFirstCashierUnlock()); },
               [](GameStatusSO& s) { return s.isFirstCashierUnlock() ? 1.0f : 0.0f; },
               {},
               false,
               [](const GameStatusSO&, float r) { EXPECT_EQ(r, 1.0f); }},
        OpCase{"ShowCapacityUISaves",
               nothing,
               [](GameStatusSO& s) { return s.showCapacityUI(), 0.0f; },
               {},
               true,
               [](const GameStatusSO& s, float) { EXPECT_FALSE(s.hideCapacityUI()); }},
        OpCase{"ShowDisplayMessageSaves",
               nothing,
               [](GameStatusSO& s) { return s.showDisplayMessage(), 0.0f; },
               {},
               true,
               [](const GameStatusSO& s, float) { EXPECT_FALSE(s.hideDisplayMessage()); }},
        OpCase{"ShowTheOtherHintsWithoutSaving",
               nothing,
               [](GameStatusSO& s) {
                 // These five share one case because none of them saves, unlike the capacity and
                 // display message hints above.
                 s.showRegisterMessage();
                 s.showCashMessage();
                 s.showCustomerBar();
                 s.showPanCounter();
                 s.showGemCounter();
                 return 0.0f;
               },
               {},
               false,
               [](const GameStatusSO& s, float) {
                 // One hint still hidden makes the whole expression true and fails the check.
                 EXPECT_FALSE(s.hideRegisterMessage() || s.hideCashMessage() ||
                              s.hideCustomerBar() || s.hidePanCounter() || s.hideGemCounter());
               }},
        OpCase{"SetDefaultToolSaves",
               nothing,
               [](GameStatusSO& s) { return s.setDefaultTool(2), 0.0f; },
               {},
               true,
               [](const GameStatusSO& s, float) {
                 // The accessor counts from 0 while the record holds the index plus one: tool 2 is
                 // stored as 3. Code reading the record directly must subtract one.
                 EXPECT_EQ(s.selectedTool(), 2);
                 EXPECT_EQ(s.status().selectedTool, 3);
                 EXPECT_TRUE(s.equippedItem(2));
                 EXPECT_FALSE(s.equippedItem(1));
               }},
        OpCase{"SetDefaultHatAndJacketDoNotSave",
               nothing,
               [](GameStatusSO& s) { return s.setDefaultHat(0), s.setDefaultJacket(4), 0.0f; },
               {},
               false,
               [](const GameStatusSO& s, float) {
                 // Index 0 is a real item, not "none"; an empty selection reads as -1.
                 EXPECT_EQ(s.selectedHat(), 0);
                 EXPECT_EQ(s.selectedJacket(), 4);
                 // equippedItem takes a bare index and finds it in whichever selection holds it: 0
                 // is the hat here and 4 the jacket.
                 EXPECT_TRUE(s.equippedItem(0));
                 EXPECT_TRUE(s.equippedItem(4));
               }},
        OpCase{"ResetPresentsSaves",
               [](GameStatusSO& s) { s.setDefaultHat(3); },
               [](GameStatusSO& s) { return s.resetPresents(), 0.0f; },
               {},
               true,
               [](const GameStatusSO& s, float) {
                 // The hat goes from 3 back to -1, and item 3 stops counting as equipped along
                 // with it.
                 EXPECT_EQ(s.selectedHat(), -1);
                 EXPECT_EQ(s.selectedTool(), -1);
                 EXPECT_FALSE(s.equippedItem(3));
               }}),
    [](const ::testing::TestParamInfo<OpCase>& info) { return std::string(info.param.name); });

TEST_F(Status, SpendingCoinsReportsWhatWasTakenButSpendingGemsDoesNot) {
  GameStatusSO& s = start();
  s.rewardCoins(30);
  s.rewardGems(30);
  s.spendCoins(50);
  s.spendGems(10);
  s.spendCoins(5);  // nothing left: still reported, as 0
  // The first entry is the 30 really taken, not the 50 asked for. The 10 gems spent in between
  // would show up as an extra entry if they were reported.
  EXPECT_THAT(report.spent, ElementsAre(30.0f, 0.0f));
}

TEST_F(Status, PlayerLevelProgressLevelsUpAtTheGoalAndSavesEveryStep) {
  GameStatusSO& s = start();
  std::vector<bool> results;
  std::vector<std::string> texts;
  for (int i = 0; i < 3; ++i) {
    // Moves the time on so that each step's save produces a different text.
    clock.advance(ticks::kPerSecond);
    results.push_back(s.progressPlayerLevel(3));
    texts.push_back(stored());
  }
  // With a goal of 3 the first two steps only add progress; the third reaches the goal, returns
  // true, raises the level from 0 to 1 and puts the progress back to 0.
  EXPECT_THAT(results, ElementsAre(false, false, true));
  EXPECT_EQ(s.playerLevel(), 1);
  EXPECT_EQ(s.currentPlayerProgress(), 0);
  // Differing texts show that a step short of the goal is saved too; the stored level below covers
  // the step that reaches it.
  EXPECT_NE(texts[0], texts[1]);
  EXPECT_EQ(storedRecord().playerLevel, 1);
}

TEST_F(Status, SystemReadyTellsEveryValueInOrderWithoutSaving) {
  GameStatusSO& s = start();
  s.rewardCoins(7);
  s.rewardGems(2);
  // Sound is switched off first, so the announcement has to carry the current value and not just
  // the default "on".
  s.toggleSound();
  const std::string before = stored();
  heard.clear();
  // Without this second, a save of the unchanged record could give the same text and go unnoticed.
  clock.advance(ticks::kPerSecond);
  s.systemReady();
  EXPECT_THAT(heard, ElementsAre("coins=7", "gems=2", "music=on", "haptics=on", "sound=off"));
  EXPECT_EQ(stored(), before);
}

TEST_F(Status, UnwiredSignalsAndReportAreSkipped) {
  // Built without links, so every signal, the report and the haptics are missing. Each call below
  // has to work all the same and still return its result.
  GameStatusSO bare(db, clock);
  bare.load();
  bare.rewardCoins(5);
  EXPECT_EQ(bare.spendCoins(2), 2.0f);
  bare.toggleMusic();
  bare.systemReady();
  bare.pulseHaptics();  // no haptics wired: nothing happens
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Status, HapticsPulseOnlyWhileSwitchedOn) {
  GameStatusSO& s = start();
  s.pulseHaptics();
  s.toggleHaptics();
  s.pulseHaptics();
  // Haptics start switched on, so the first pulse counts and the one after the toggle does not.
  EXPECT_EQ(haptics.pulses, 1);
}

// ---- loading and day counting ------------------------------------------------------------------

TEST_F(Status, ANewGameStartsFromItsDefaultsAndCountsNoDay) {
  GameStatusSO& s = start();
  EXPECT_TRUE(s.newGame());
  EXPECT_EQ(s.dayCount(), 0);
  EXPECT_FALSE(s.dayPassed());
  EXPECT_EQ(s.sessionCount(), 0);
  EXPECT_EQ(s.selectedTool(), -1);
  EXPECT_TRUE(s.music() && s.sound() && s.haptics());
  EXPECT_TRUE(s.hideGemCounter());
  // The day is kept as its midnight, so starts at different hours of one day compare equal.
  const int64_t todayFileTime = ticks::toFileTime(at(9, 0));
  EXPECT_EQ(s.status().previousSession, todayFileTime);
  // A new game's lastSave is a file time, not the binary form, so it cannot serve as a closing
  // time and closedTime() falls back to the current time.
  EXPECT_EQ(s.status().lastSave, todayFileTime);
  // Nobody was away: closed "now", in the binary form the Big Orders read.
  EXPECT_EQ(s.closedTime(), binaryOf(at(9, 10)));
  EXPECT_EQ(store->getInt("gs"), 0);  // nothing written by loading a new game
}

TEST_F(Status, RestartingTheSameDayCountsASessionButNoDay) {
  start().rewardCoins(40);  // saved at 10:00
  clock.set(at(9, 18));
  GameStatusSO& s = start();
  EXPECT_FALSE(s.newGame());
  EXPECT_EQ(s.coins(), 40.0f);
  // The first start counts as session 0 and this one as 1. Sessions rise on a later start even
  // when no day has passed.
  EXPECT_EQ(s.sessionCount(), 1);
  EXPECT_EQ(s.dayCount(), 0);
  EXPECT_FALSE(s.dayPassed());
  // The closing time is that of the last save, 10:00, not the 18:00 of this start.
  EXPECT_EQ(s.closedTime(), binaryOf(at(9, 10)));
}

TEST_F(Status, TheFirstStartAfterMidnightCountsADayAndKeepsTheTimeAway) {
  start();
  clock.set(at(9, 23, 55));
  status->rewardCoins(1);  // the previous run's last save
  clock.set(at(10, 0, 5));
  GameStatusSO& s = start();
  EXPECT_EQ(s.dayCount(), 1);
  EXPECT_TRUE(s.dayPassed());
  EXPECT_EQ(s.status().previousSession, ticks::toFileTime(at(10, 0)));
  // Away since 23:55, not since this start's own save.
  EXPECT_EQ(s.closedTime(), binaryOf(at(9, 23, 55)));
  const GameStatus saved = storedRecord();
  EXPECT_EQ(saved.dayCount, 1);
  // Loading on a new day saves by itself and stamps 00:05. The closing time has to come from the
  // earlier stamp of 23:55, or the ten minutes away would be lost.
  EXPECT_EQ(saved.lastSave, binaryOf(at(10, 0, 5)));

  clock.set(at(10, 9));
  // The day was already stored by the start at 00:05, so a second start on 10 March finds the same
  // day and counts nothing.
  EXPECT_FALSE(start().dayPassed());
  EXPECT_EQ(status->dayCount(), 1);
}

TEST_F(Status, SeveralDaysAwayCountAsOneNewDay) {
  start().rewardCoins(1);
  clock.set(at(15, 8));
  GameStatusSO& s = start();
  // Six midnights lie between 9 and 15 March, yet the count goes up by one: it counts days on
  // which the game was started anew, not calendar days.
  EXPECT_EQ(s.dayCount(), 1);
  EXPECT_TRUE(s.dayPassed());
  EXPECT_EQ(s.sessionCount(), 1);
}

TEST_F(Status, DisabledStorageStartsANewGameEveryTimeAndWritesNothing) {
  // Set before the first start, so neither the reward nor the tool choice below, which both save
  // otherwise, leaves a key in the store.
  storage.value = DataStorageType::Disabled;
  start().rewardCoins(10);
  status->setDefaultTool(1);
  clock.set(at(12, 9));
  GameStatusSO& s = start();
  EXPECT_EQ(s.coins(), 0.0f);
  EXPECT_EQ(s.dayCount(), 0);
  EXPECT_THAT(store->keys(), IsEmpty());
}

TEST_F(Status, LoadOnlyStorageReadsTheSaveButNeverWritesIt) {
  start().rewardCoins(10);
  const std::string before = stored();
  // The save was made under the default mode; from here on it can be read but not replaced.
  storage.value = DataStorageType::LoadOnly;
  clock.set(at(11, 9));
  GameStatusSO& s = start();  // a new day, but its save is skipped
  EXPECT_EQ(s.coins(), 10.0f);
  // The new day exists in memory only, so the stored text still has the old day and the old 10
  // coins.
  EXPECT_EQ(s.dayCount(), 1);
  s.rewardCoins(5);
  EXPECT_EQ(stored(), before);
}

// A last save that is no binary date-time (never written, or written as a file time by a hand
// edit) would read as centuries away and fast-forward every timer: it counts as no time away.
TEST_F(Status, ALastSaveWithoutTheLocalMarkerIsNoTimeAway) {
  // Tries zero, a file time and plain local ticks. The last two name 10:00 on the day before, so
  // they would read as a full day away if their form were not checked.
  for (const int64_t lastSave : {int64_t{0}, ticks::toFileTime(at(8, 10)), at(8, 10)}) {
    GameStatus saved;
    saved.coins = 12;
    // Today's midnight keeps loading from counting a new day, so only lastSave is on trial.
    saved.previousSession = ticks::toFileTime(at(9, 0));
    saved.lastSave = lastSave;
    db.save("gs", 0, saved);
    GameStatusSO& s = start();
    EXPECT_EQ(s.coins(), 12.0f) << lastSave;
    EXPECT_EQ(s.closedTime(), binaryOf(at(9, 10))) << lastSave;
    EXPECT_EQ(s.secondsAway(), 0) << lastSave;
  }
  // A real one still counts.
  GameStatus saved;
  saved.previousSession = ticks::toFileTime(at(9, 0));
  // One minute before the clock's 10:00 in the proper binary form, hence 60 seconds away.
  saved.lastSave = binaryOf(at(9, 9, 59));
  db.save("gs", 0, saved);
  EXPECT_EQ(start().secondsAway(), 60);
}

TEST_F(Status, AnUndecodableSaveIsKeptAsideAndTheGameGoesOnFromItsDefaults) {
  start().rewardCoins(99);
  store->setString("gs[0]", "not a save");
  // Moving on to noon tells the fallback to "now" apart from the 10:00 of the lost save.
  clock.set(at(9, 12));
  GameStatusSO& s = start();
  EXPECT_EQ(s.coins(), 0.0f);
  EXPECT_EQ(s.dayCount(), 0);
  EXPECT_EQ(s.closedTime(), binaryOf(at(9, 12)));
  // The unreadable text is copied unchanged to a key of its own, because the next save replaces
  // the original slot.
  EXPECT_EQ(store->getString("gs[0].corrupt"), "not a save");
  // Stops the test here if nothing was logged, since back() on an empty vector is undefined.
  ASSERT_FALSE(storageLog.empty());
  EXPECT_THAT(storageLog.back(), HasSubstr("gs[0]"));
  s.rewardCoins(3);
  // The slot is usable again after one save, with 3 coins and nothing of the former 99, while the
  // copy set aside stays as it was.
  EXPECT_EQ(storedRecord().coins, 3.0f);
  EXPECT_EQ(store->getString("gs[0].corrupt"), "not a save");
}

}  // namespace
}  // namespace bakery
