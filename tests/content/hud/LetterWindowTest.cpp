#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "content/data/GameData.h"
#include "content/hud/HudAssets.h"
#include "content/hud/WorldWindows.h"
#include "content/levels/GameRun.h"
#include "content/world/WorldKit.h"
#include "game/production/Cash.h"
#include "game/records/GameStatus.h"
#include "game/records/RecordNames.h"
#include "game/save/Database.h"
#include "game/status/GameStatusSO.h"
#include "game/ui/RateUs.h"
#include "game/ui/UIButton.h"
#include "game/world/BakeryTile.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/storage/DateTicks.h"
#include "platform/ui/Label.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/level/GameLevel.h"

namespace content {
namespace {

// Midnight of a fixed day, and the clock of a run that starts at noon `days` later.
constexpr std::int64_t kDay0 =
    638'000'064'000'000'000 / plat::ticks::kPerDay * plat::ticks::kPerDay;
plat::EngineOptions::ClockStart noonOf(int days) {
  return {kDay0 + days * plat::ticks::kPerDay + plat::ticks::kPerDay / 2, 0};
}

// A save last counted as played yesterday, after `daysBefore` counted days.
std::function<void(plat::Engine&)> playedYesterday(int daysBefore) {
  return [daysBefore](plat::Engine& e) {
    GameRun* run = GameRun::of(e.scene());
    ASSERT_NE(run, nullptr);
    bakery::GameStatus s;
    s.dayCount = daysBefore;
    s.previousSession = plat::ticks::toFileTime(e.clock().today() - plat::ticks::kPerDay);
    run->database().save(bakery::record_names::kGameStatus, 0, s);
  };
}

struct Game : testsupport::GameLevel {
  explicit Game(const std::string& dataDir, testsupport::LevelSetup level = {},
                std::optional<plat::EngineOptions::ClockStart> clock = noonOf(0))
      : GameLevel({.display = plat::EngineOptions::Display::None,
                   .dataDir = dataDir,
                   .clockStart = clock},
                  level) {
    EXPECT_TRUE(started()) << error();
    steps(5);
  }
  void seconds(float s) { steps(static_cast<int>(s / 0.02f + 0.5f)); }
  bakery::RateUs* letter() {
    plat::GameObject* o = scene().find("RateUs");
    return o && !o->destroying() ? o->getComponent<bakery::RateUs>() : nullptr;
  }
  plat::GameObject& collectButton() {
    return scene().find("RateUs")->transform().find("Collect")->gameObject();
  }
  void tapCollect() {
    collectButton().getComponent<bakery::UIButton>()->tap();
    seconds(0.5f);
  }
  const SettingsData& settings() { return run().data().settings; }
};

TEST(GrandmasLetter, ASavePlayedYesterdayOpensTheFirstDailyLetterWhoseGiftWaitsTwoSeconds) {
  ScratchFolder scratch;
  { Game first(scratch.path().string(), {}, noonOf(0)); }  // a fresh game counts no first day
  Game game(scratch.path().string(), {}, noonOf(1));
  bakery::RateUs* letter = game.letter();
  ASSERT_NE(letter, nullptr) << "no letter on the second day of play";
  const bakery::RateParams& expected = game.settings().dailyLetters[0];
  EXPECT_EQ(letter->reward(), expected.rewardAmount);
  EXPECT_FALSE(game.collectButton().activeSelf());
  const float coins = game.status().coins();
  letter->collectGift();  // too early: the button is not there yet
  game.seconds(1.0f);
  EXPECT_FLOAT_EQ(game.status().coins(), coins);
  EXPECT_FALSE(letter->collected());
  game.seconds(1.2f);
  ASSERT_TRUE(game.collectButton().activeSelf());
  game.tapCollect();
  EXPECT_FLOAT_EQ(game.status().coins(), coins + static_cast<float>(expected.rewardAmount));
  letter->collectGift();  // a second collect pays nothing
  EXPECT_FLOAT_EQ(game.status().coins(), coins + static_cast<float>(expected.rewardAmount));
  game.seconds(1.0f);
  EXPECT_EQ(game.letter(), nullptr);
}

TEST(GrandmasLetter, TheDayCountPicksTheLetterAndNoneComesAfterTheSeventh) {
  for (int dayCount = 1; dayCount <= 9; ++dayCount) {
    SCOPED_TRACE(dayCount);
    Game game("-", {.before = playedYesterday(dayCount - 1)});
    ASSERT_EQ(game.status().dayCount(), dayCount);
    bakery::RateUs* letter = game.letter();
    if (dayCount > 7) {
      EXPECT_EQ(letter, nullptr);
      continue;
    }
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(letter->reward(), game.settings().dailyLetters[dayCount - 1].rewardAmount);
  }
}

TEST(GrandmasLetter, TheLettersRepeatInACycle) {
  bakery::RateUs r(bakery::PopupWindow::Links{});
  r.dailyLetters.resize(4);
  EXPECT_EQ(r.letterFor(6 - 1), &r.dailyLetters[1]);
  EXPECT_EQ(r.letterFor(-1), &r.firstCashLetter);
}

struct GiftCase {
  int dayCount;  // 1: 200 coins, 2: 10 gems
  bool cash;
  float coinBoost;
};

class LetterGift : public ::testing::TestWithParam<GiftCase> {};

TEST_P(LetterGift, PaysItsCurrencyAndGivesTheCounterBackItsBehaviour) {
  const GiftCase c = GetParam();
  Game game("-", {.before = playedYesterday(c.dayCount - 1)});
  HudAssets& hud = game.run().hud();
  bakery::HUDBehaviorSO& counter = c.cash ? hud.coinCounterBehavior : hud.gemCounterBehavior;
  const bakery::HUDBehavior before = bakery::HUDBehavior::RemainHidden;
  game.status().coinBoost = c.coinBoost;
  bakery::RateUs* letter = game.letter();
  ASSERT_NE(letter, nullptr);
  // The letter opened before this test could change the counter: open a second one so it sees
  // the behaviour set here.
  letter->close();
  game.seconds(1.0f);
  counter.value = before;
  game.run().hud().windows->openLetter(c.dayCount - 1);
  game.seconds(0.2f);
  letter = game.letter();
  ASSERT_NE(letter, nullptr);
  EXPECT_EQ(counter.value, bakery::HUDBehavior::RemainVisible);
  const float coins = game.status().coins(), gems = game.status().gems();
  game.seconds(2.2f);
  game.tapCollect();
  const float amount =
      static_cast<float>(game.settings().dailyLetters[c.dayCount - 1].rewardAmount);
  if (c.cash) {
    EXPECT_FLOAT_EQ(game.status().coins(), coins + amount * c.coinBoost);
    EXPECT_FLOAT_EQ(game.status().gems(), gems);
  } else {
    EXPECT_FLOAT_EQ(game.status().gems(), gems + amount);  // pets boost coins only
    EXPECT_FLOAT_EQ(game.status().coins(), coins);
  }
  EXPECT_EQ(counter.value, before);
}

INSTANTIATE_TEST_SUITE_P(Gifts, LetterGift,
                         ::testing::Values(GiftCase{1, true, 1.0f}, GiftCase{1, true, 1.5f},
                                           GiftCase{2, false, 1.5f}));

TEST(FirstCashLetter, LeavingTheCashAreaWithTheFirstCoinsOpensItOnce) {
  Game game("-");
  ASSERT_EQ(game.letter(), nullptr);
  bakery::Cash* cash = nullptr;
  for (bakery::Cash* c : game.all<bakery::Cash>(true))
    if (bakery::BakeryTile* t = c->tile.get(); t && t->number == 0) cash = c;
  ASSERT_NE(cash, nullptr);
  plat::Collider* player = game.run()
                               .kit()
                               .variables.playerTrans.value()
                               ->gameObject()
                               .getComponentInChildren<plat::Collider>();
  ASSERT_NE(player, nullptr);
  cash->onTriggerExit(*player);  // no coins yet: nothing to be proud of
  game.seconds(0.2f);
  EXPECT_EQ(game.letter(), nullptr);

  game.status().rewardCoins(12);
  cash->onTriggerExit(*player);
  game.seconds(0.2f);
  bakery::RateUs* letter = game.letter();
  ASSERT_NE(letter, nullptr);
  EXPECT_EQ(letter->reward(), game.settings().firstCashLetter.rewardAmount);
  EXPECT_FALSE(letter->rateApp());
  game.seconds(2.2f);
  game.tapCollect();
  game.seconds(1.0f);
  ASSERT_EQ(game.letter(), nullptr);

  cash->onTriggerExit(*player);
  game.seconds(0.2f);
  EXPECT_EQ(game.letter(), nullptr);
}

TEST(RatingPage, AfterTheGiftTheLetterTurnsToTheRatingPageAndRecordsTheAnswer) {
  for (bool accept : {true, false}) {
    SCOPED_TRACE(accept);
    Game game("-");
    game.run().hud().windows->openLetter(-1, true);
    game.seconds(2.5f);
    game.tapCollect();
    game.seconds(0.6f);  // the shrink, then the rating page grows
    bakery::RateUs* letter = game.letter();
    ASSERT_NE(letter, nullptr);
    plat::Transform& w = letter->transform();
    EXPECT_FALSE(w.find("Gift")->gameObject().activeSelf());
    ASSERT_TRUE(w.find("Rate")->gameObject().activeSelf());
    auto tap = [&](const char* name) {
      w.find(name)->gameObject().getComponent<bakery::UIButton>()->tap();
      game.seconds(0.5f);
    };
    if (accept) {
      tap("Go");
      EXPECT_TRUE(game.status().appRated());
      EXPECT_EQ(w.find("Main")->find("Text")->gameObject().getComponent<plat::Label>()->text(),
                game.settings().letterTexts.thanks);
      ASSERT_NE(game.letter(), nullptr);  // the thanks stay until the next tap
      tap("Go");
    } else {
      tap("NotNow");
      EXPECT_EQ(game.status().appRateDeclines(), 1);
      EXPECT_FALSE(game.status().appRated());
    }
    game.seconds(0.5f);
    EXPECT_EQ(game.letter(), nullptr);
  }
}

}  // namespace
}  // namespace content
