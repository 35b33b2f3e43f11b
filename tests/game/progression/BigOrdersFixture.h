/*
 * Runs a real JobsManagerSO against an in-memory store, a settable clock, seeded dice and
 * listeners that note its signals. start() builds the status, titles and manager and hands the
 * manager its links, after which scoop() feeds it goods and record() and order() show the outcome
 * in the save and in memory. start() has to come first, since the helpers go through pointers that
 * it fills. Store, clock, floor goods and signal counts carry over from one start() to the next.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/production/Cookie.h"
#include "game/progression/JobsManagerSO.h"
#include "game/save/Database.h"
#include "game/save/VariableDataStorageTypeSO.h"
#include "game/signals/ReadySignalSO.h"
#include "game/status/GameStatusSO.h"
#include "game/ui/HUDBehaviorSO.h"
#include "game/units/LevelUpManagerSO.h"
#include "game/world/OvenProductSO.h"
#include "game/world/PriceFormulaSO.h"
#include "game/world/ProductListSO.h"
#include "platform/base/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/storage/DateTicks.h"
#include "platform/storage/FakeClock.h"
#include "platform/storage/SettingsStore.h"
#include "platform/tween/Tweens.h"

namespace bakery::testing {

// Notes every raise of a signal.
template <class... A>
struct Count : GameEventReceiver<A...> {
  void onRaised(A...) override { ++times; }
  int times = 0;
};
struct Last : GameEventReceiver<float> {
  void onRaised(float v) override {
    value = v;
    ++times;
  }
  float value = -1;
  int times = 0;
};

// The Big Orders over one save: every start() is the game started again, with a fresh status,
// title list and order manager over the same store and clock. Four titles: 0 without an order,
// 1-3 with orders of 10, 20 and 30 goods cooling 300, 600 and 900 s. The floors bake the goods
// of `floorGoods`, the last entry being the newest bought floor.
class BigOrdersFixture : public ::testing::Test {
 protected:
  static constexpr int64_t kSecond = plat::ticks::kPerSecond;

  // A product's place in this list is its good number, so good 1 reads "croissants". Listeners are
  // registered here and not in start(), so their counts add up over restarts.
  BigOrdersFixture() {
    for (const char* n : {"cookies", "croissants", "donuts", "cupcakes"}) {
      auto p = std::make_shared<OvenProductSO>();
      p->productNamePlural = n;
      products_.list.push_back(p);
    }
    jobUpdate_.registerListener(updates_);
    jobProgress_.registerListener(progress_);
    firstJobUnlocked_.registerListener(firstJob_);
    scene_.provide<plat::Tweens>(tweens_);  // the goods ask for it when made
  }

  JobsManagerSO& start(int titles = 4) {
    // The old manager goes before the status and titles it has raw pointers to are replaced.
    // References returned by an earlier start() dangle from here on.
    jobs_.reset();
    status_ = std::make_unique<GameStatusSO>(*database_, clock_, GameStatusLinks{&policy_});
    status_->load();
    levels_ = std::make_unique<LevelUpManagerSO>();
    // Five entries, so `titles` may be at most 5.
    const int at[] = {1, 3, 5, 8, 12};
    // Title 2, for example, gets level 5, a reward share of 0.5, a cool-down of 600 s and a goal
    // of 20.
    for (int i = 0; i < titles; ++i)
      levels_->levels.push_back({.level = at[i],
                                 .name = "Title" + std::to_string(i),
                                 .jobDescription = "Party" + std::to_string(i),
                                 .jobNameFormat = "{0}'s Order",
                                 .bigOrders = i > 0,
                                 .rewardPercentage = 0.25f * static_cast<float>(i),
                                 .timer = 300.0f * static_cast<float>(i),
                                 .goal = 10.0f * static_cast<float>(i)});
    JobsManagerSO::Links l;
    l.database = database_.get();
    l.storageType = &policy_;
    l.gameStatus = status_.get();
    l.levelUpManager = levels_.get();
    l.jobCompleted = &jobCompleted_;
    l.jobUpdate = &jobUpdate_;
    l.jobProgress = &jobProgress_;
    l.firstJobUnlocked = &firstJobUnlocked_;
    l.jobsReady = &jobsReady_;
    l.jobsButtonBehavior = &button_;
    l.productList = &products_;
    l.worldTilePriceFormula = &prices_;
    l.random = &random_;
    // The callbacks read the fixture when called, so a test may change floorGoods or playerFloor
    // after start(). {0, 1} gives 1 as the newest floor, an empty list -1.
    l.floors.lastUnlocked = [this] { return static_cast<int>(floorGoods.size()) - 1; };
    l.floors.bakedGood = [this](int f) { return floorGoods.at(static_cast<size_t>(f)); };
    l.floors.playerFloor = [this] { return playerFloor; };
    jobs_ = std::make_unique<JobsManagerSO>(l);
    // Names and batches must be in place before initialize(): a new save's header takes goal 2 and
    // reward 20 from the first batch.
    jobs_->customerNames = {"Ada", "Bo", "Cy"};
    jobs_->batches = {{2, 20}, {3, 40}};
    levels_->jobManager = jobs_.get();
    jobs_->initialize();
    return *jobs_;
  }

  // Levels the stored player up to displayed level `plevel`.
  void reach(int plevel) {
    while (status_->playerLevel() + 1 < plevel) status_->debugPlayerLevelUp();
  }
  // The player picks up `n` goods of product `good`.
  void scoop(int good, int n = 1) {
    // One object is reported `n` times, and each report counts as one good.
    Cookie& c = scene_.createObject("Good").addComponent<Cookie>();
    c.bakedGood = good;
    for (int i = 0; i < n; ++i) jobs_->itemCollected(c);
  }
  // Record 0 is the header, 1 + title that title's order, and completed orders follow: with four
  // titles the first is record 5.
  Job record(int ix) { return jobs_->store().load(ix); }
  // Indexed by title, so order(1) and record(2) are the same order, in memory and as saved.
  const Job& order(int ix) { return jobs_->currentJobs().at(static_cast<size_t>(ix)); }

  std::vector<int> floorGoods{0, 1};
  int playerFloor = 0;
  plat::FakeClock clock_{plat::ticks::fromCivil({2024, 3, 9, 10, 0, 0, 0})};
  std::unique_ptr<plat::SettingsStore> store_ = plat::SettingsStore::inMemory();
  // Built on *store_, so it must stay declared after it; a test that swaps both must then call
  // start() to link the new one.
  std::unique_ptr<Database> database_ = std::make_unique<Database>(*store_);
  VariableDataStorageTypeSO policy_;
  ProductListSO products_;
  PriceFormulaSO prices_{100.0f, 0.0f, 1.0f, 1.0f};
  plat::Random random_{7};
  ReadySignalSO jobCompleted_, jobsReady_;
  GameEventSO jobUpdate_;
  GameEventFloatSO jobProgress_, firstJobUnlocked_;
  HUDBehaviorSO button_;
  Count<> updates_;
  Last progress_, firstJob_;
  plat::Tweens tweens_{16};
  plat::Scene scene_;
  // Declared last so that they are destroyed first, while all that the manager's links point to
  // still exists.
  std::unique_ptr<GameStatusSO> status_;
  std::unique_ptr<LevelUpManagerSO> levels_;
  std::unique_ptr<JobsManagerSO> jobs_;
};

}  // namespace bakery::testing
