// The player level's titles and goals, and the upgrades chosen in the level-up window: how much
// each speed step gives and what the window announces, and how the choices are kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/save/Database.h"
#include "game/save/VariableDataStorageTypeSO.h"
#include "game/units/IBigOrderJobs.h"
#include "game/units/LevelUp.h"
#include "game/units/LevelUpManagerSO.h"
#include "game/units/Player.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Label.h"
#include "tests/game/units/FakeCarryStack.h"
#include "tests/game/units/UnitFixture.h"

namespace bakery {
namespace {

using testing::FakeCarryStack;

struct UnlockedJobs : IBigOrderJobs {
  void unlockJob(int ix) override { unlocked.push_back(ix); }
  bool isUnlocked(int ix) const override {
    return std::find(unlocked.begin(), unlocked.end(), ix) != unlocked.end();
  }
  void itemCollected(plat::Component&) override {}
  std::vector<int> unlocked;
};

// Titles at displayed levels 1, 3, 5, 8; the first carries no order.
void titles(LevelUpManagerSO& m, IBigOrderJobs* jobs) {
  m.jobManager = jobs;
  const int at[] = {1, 3, 5, 8};
  for (int i = 0; i < 4; ++i)
    m.levels.push_back({.level = at[i],
                        .name = "Title" + std::to_string(i),
                        .jobDescription = "Party" + std::to_string(i),
                        .jobNameFormat = "{0}'s Order",
                        .bigOrders = i > 0,
                        .rewardPercentage = 0.25f,
                        .timer = 300,
                        .goal = 30});
}

TEST(LevelTitles, GoalGrowsByTheIncrementFromTheFirstLevel) {
  LevelUpManagerSO m;
  titles(m, nullptr);
  m.firstLevel = 99;
  EXPECT_EQ(m.goal(1), 30);
  EXPECT_EQ(m.goal(2), 40);
  EXPECT_EQ(m.goal(12), 140);
  EXPECT_EQ(m.goal(0), 99);  // a level the game never shows
  EXPECT_EQ(m.initialize(4), 60);
}

TEST(LevelTitles, StartFindsTheTitleOfTheStoredLevel) {
  struct Case {
    int plevel, current, next;
    bool last;
  };
  for (const Case c : {Case{1, 0, 3, false}, Case{2, 0, 3, false}, Case{5, 2, 8, false},
                       Case{8, 3, 8, true}, Case{40, 3, 8, true}}) {
    LevelUpManagerSO m;
    titles(m, nullptr);
    m.initialize(c.plevel);
    EXPECT_EQ(m.currentLevel(), c.current) << c.plevel;
    EXPECT_EQ(m.lastLevel(), c.last) << c.plevel;
    if (!c.last) {
      EXPECT_EQ(m.nextLevel(), c.next) << c.plevel;
    }
  }
}

TEST(LevelTitles, ALevelPastTwoThresholdsAdvancesOneTitleAtATime) {
  LevelUpManagerSO m;
  titles(m, nullptr);
  m.initialize(2);
  m.levelUp(6);  // past 3 and 5
  EXPECT_TRUE(m.leveledUp());
  EXPECT_FALSE(m.leveledUp());  // reported once
  EXPECT_EQ(m.currentLevel(), 1);
  m.levelUp(7);
  EXPECT_TRUE(m.leveledUp());
  EXPECT_EQ(m.currentLevel(), 2);
  m.levelUp(7);  // next title at 8
  EXPECT_FALSE(m.leveledUp());
}

TEST(LevelTitles, NewTitleTexts) {
  UnlockedJobs jobs;
  LevelUpManagerSO m;
  titles(m, &jobs);
  m.initialize(1);
  EXPECT_EQ(m.descrptionPopup(), "Title0");
  EXPECT_EQ(m.jobDescriptionPopup(), "Respected by bakers around the world");  // no order
  m.levelUp(3);
  EXPECT_EQ(m.jobDescriptionPopup(), "Party1 Unlocked!");
  m.unlock();
  EXPECT_EQ(jobs.unlocked, std::vector<int>{1});
  // The last title shows its own name until its order is unlocked, then the final words.
  m.initialize(8);
  EXPECT_EQ(m.descrptionPopup(), "Title3");
  EXPECT_EQ(m.jobDescriptionPopup(), "Party3 Unlocked!");
  m.unlock();
  EXPECT_EQ(m.descrptionPopup(), "YOU ARE AMAZING!");
  EXPECT_EQ(m.jobDescriptionPopup(), "");
}

class Upgrades : public testing::UnitFixture {
 protected:
  Player& baker(DataStorageType storage) {
    policy_.value = storage;
    Player& p = unit<Player>({0, 0, 0}, 4.0f, [this](Player& pl) {
      pl.database = database_.get();
      pl.storageType = &policy_;
      auto& stack = pl.gameObject().addComponent<FakeCarryStack>();
      pl.collector.reset(&stack);
    });
    return p;
  }
  LevelUp& window() {
    plat::GameObject& o = scene_.createObject("LevelUp");
    for (plat::Label** l : {&level_, &oldCapacity_, &newCapacity_, &oldSpeed_, &newSpeed_})
      *l = &scene_.createObject("Text", &o.transform()).addComponent<plat::Label>();
    return o.addComponent<LevelUp>(
        PopupWindow::Links{},
        LevelUp::Texts{.level = level_,
                       .oldCapacity = oldCapacity_,
                       .newCapacity = newCapacity_,
                       .oldSpeed = oldSpeed_,
                       .newSpeed = newSpeed_,
                       .animator = nullptr,
                       .animationToPlay = "",
                       .choiceMade = [this](int, LevelUp::Choice c) { choices_.push_back(c); }});
  }

  std::unique_ptr<plat::SettingsStore> store_ = plat::SettingsStore::inMemory();
  std::unique_ptr<Database> database_ = std::make_unique<Database>(*store_);
  VariableDataStorageTypeSO policy_;
  plat::Label *level_ = nullptr, *oldCapacity_ = nullptr, *newCapacity_ = nullptr,
              *oldSpeed_ = nullptr, *newSpeed_ = nullptr;
  std::vector<LevelUp::Choice> choices_;
};

TEST_F(Upgrades, SpeedStepsShrinkWhileTheWindowAnnouncesTwoPercent) {
  struct Case {
    int taken;        // speed upgrades before this one
    float added;      // what this one adds
    const char* was;  // the window's texts before it
    const char* will;
  };
  const Case cases[] = {{0, 2.0f, "0%", "2%"},    {9, 2.0f, "18%", "20%"},
                        {10, 1.0f, "20%", "22%"}, {19, 1.0f, "38%", "40%"},
                        {20, 0.5f, "40%", "42%"}, {29, 0.5f, "58%", "60%"},
                        {30, 0.1f, "60%", "62%"}, {45, 0.1f, "90%", "92%"}};
  Player& p = baker(DataStorageType::Disabled);
  p.upgrade(1);
  int taken = 0;
  for (const Case& c : cases) {
    for (; taken < c.taken; ++taken) p.upgradeSpeed();
    LevelUp& w = window();
    w.initialize(taken, &p);
    EXPECT_EQ(oldSpeed_->text(), c.was) << c.taken;
    EXPECT_EQ(newSpeed_->text(), c.will) << c.taken;
    const float before = p.upgradeProgress().speedBoost;
    w.levelUpSpeed();
    ++taken;
    EXPECT_NEAR(p.upgradeProgress().speedBoost - before, c.added, 1e-4f) << c.taken;
    EXPECT_NEAR(p.walkSpeed, 4.0f * (100.0f + p.upgradeProgress().speedBoost) / 100.0f, 1e-4f);
  }
}

TEST_F(Upgrades, TheWindowShowsLevelAndCapacityAndADoubleTapUpgradesOnce) {
  Player& p = baker(DataStorageType::LoadAndSave);
  p.upgrade(1);
  LevelUp& w = window();
  w.initialize(4, &p);
  EXPECT_EQ(level_->text(), "关卡 5");
  EXPECT_EQ(oldCapacity_->text(), "4");
  EXPECT_EQ(newCapacity_->text(), "5");
  w.levelUpCapacity();
  w.levelUpCapacity();
  w.levelUpSpeed();
  EXPECT_EQ(p.upgradeProgress().capacityBoost, 1);
  EXPECT_EQ(p.upgradeProgress().speedBoostCount, 0);
  EXPECT_EQ(p.upgradeProgress().level, 1);
  EXPECT_EQ(choices_, std::vector<LevelUp::Choice>{LevelUp::kCapacity});
}

TEST_F(Upgrades, ChoicesAccumulateInARunUnderEveryStorageType) {
  struct Case {
    DataStorageType storage;
    int nextRun;  // capacity upgrades the next run starts with
  };
  for (const Case c : {Case{DataStorageType::LoadAndSave, 2}, Case{DataStorageType::LoadOnly, 0},
                       Case{DataStorageType::Disabled, 0}}) {
    store_ = plat::SettingsStore::inMemory();
    database_ = std::make_unique<Database>(*store_);
    {
      Player& p = baker(c.storage);
      // As the level widget does: the stored upgrades at start, again after every level-up.
      p.upgrade(1);
      p.upgradeCapacity();
      p.upgrade(2);
      p.upgradeCapacity();
      p.upgrade(3);
      EXPECT_EQ(p.upgradeProgress().capacityBoost, 2) << static_cast<int>(c.storage);
      EXPECT_EQ(p.collector.get()->capacity(), 6);
    }
    Player& next = baker(c.storage);
    next.upgrade(3);
    EXPECT_EQ(next.upgradeProgress().capacityBoost, c.nextRun) << static_cast<int>(c.storage);
  }
}

}  // namespace
}  // namespace bakery
