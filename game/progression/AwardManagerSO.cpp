/*
 * Counts game events toward award levels and keeps each level reached as a record. The event
 * methods end in add(), which moves the award's current goal on and, at a level, appends a
 * completed record; rewardList() returns both kinds and collect() pays a completed one.
 * initialize() has to run first, since add() ignores any index while the award count is 0.
 * currentGoals_ mirrors the stored current goals, while completed records are read from the store
 * each time.
 */
#include "game/progression/AwardManagerSO.h"

#include <algorithm>
#include <cmath>

#include "game/production/Cookie.h"
#include "game/services/Analytics.h"
#include "game/signals/ReadySignalSO.h"
#include "game/status/GameStatusSO.h"
#include "game/ui/HUDBehaviorSO.h"
#include "platform/base/Format.h"

namespace bakery {

AwardManagerSO::AwardManagerSO(Links links)
    : links_(std::move(links)), store_(links_.database, links_.storageType) {}

void AwardManagerSO::migrate(Goal& header) {
  const int oldCount = header.level;
  const int d = awardCount_ - oldCount;
  // Completed goals move by d without running over records not yet moved: upwards from the
  // top, downwards from the bottom.
  if (d > 0) {
    // With 14 awards grown to 16 and completed records 15 to 17, 17 goes to 19 first, then 16 to
    // 18 and 15 to 17; starting at 15 would overwrite 17 before it was moved.
    for (int k = header.id; k >= oldCount + 1; --k) store_.save(k + d, store_.load(k));
  } else {
    for (int k = oldCount + 1; k <= header.id; ++k) store_.save(k + d, store_.load(k));
  }
  // The slots gained may still hold moved goals; blanked, their goal of 0 makes initialize() build
  // a bronze goal there.
  for (int k = oldCount + 1; k <= awardCount_; ++k) store_.save(k, Goal{});
  header.id += d;
  header.level += d;
  store_.save(0, header);
}

void AwardManagerSO::initialize() {
  awardCount_ = static_cast<int>(awards.size());
  currentGoals_.assign(awards.size(), Goal{});
  Goal header = store_.load(0);
  if (header.level > 0 && header.level != awardCount_) migrate(header);
  if (header.id == 0) {
    // With no completed goals yet, the last record is the last current goal, so the first level
    // reached lands at awardCount_ + 1.
    header.id = header.level = awardCount_;
    store_.save(0, header);
  }
  for (int i = 0; i < awardCount_; ++i) {
    const Award& a = awards[static_cast<std::size_t>(i)];
    Goal g = store_.load(i + 1);
    if (g.goal == 0) {
      g = Goal{};
      g.id = i;
      g.level = 1;
      g.levelCount = 1;
      g.goal = static_cast<float>(a.amount1);
      g.reward = a.reward1;
      g.progress = a.startInOne ? 1.0f : 0.0f;
      store_.save(i + 1, g);
      // Only when the record is first made: a later start grants nothing more.
      if (a.grantAtFirstStartUp) {
        header.id += 1;
        store_.save(0, header);
        // The granted goal is a full 1 of 1; the award's own bronze goal still has to be reached.
        Goal granted = g;
        granted.goal = 1;
        granted.progress = 1;
        store_.save(header.id, granted);
      }
    }
    currentGoals_[static_cast<std::size_t>(i)] = g;
  }
  if (links_.goalReached) {
    if (anyUnclaimed())
      links_.goalReached->activate();
    else
      links_.goalReached->deactivate();
  }
  // An award finished at gold has level 0, but progress is not reset between levels, so the second
  // test still finds it.
  const bool floorsCounted =
      awardCount_ > kFloorsUnlocked &&
      (currentGoals_[kFloorsUnlocked].level > 1 || currentGoals_[kFloorsUnlocked].progress > 0);
  showButtons(floorsCounted);
  // Comes last because add() needs the goals loaded above.
  if (links_.gameStatus && links_.gameStatus->dayPassed()) dayPassed();
}

void AwardManagerSO::showButtons(bool on) {
  const HUDBehavior b = on ? HUDBehavior::Normal : HUDBehavior::RemainHidden;
  if (links_.awardButtonBehavior) links_.awardButtonBehavior->value = b;
  if (links_.menuButtonBehavior) links_.menuButtonBehavior->value = b;
  if (!links_.awardsReady) return;
  if (on)
    links_.awardsReady->activate();
  else
    links_.awardsReady->deactivate();
}

void AwardManagerSO::tileUnlocked() {
  if (!links_.awardButtonBehavior || links_.awardButtonBehavior->value != HUDBehavior::Normal)
    showButtons(true);
  add(kFloorsUnlocked, 1);
}

// Amounts count from the start, not from the last level: with amounts 10 and 50, reaching 10 sets
// the goal to 50 and progress stays at 10. A single add of 60 gives only bronze; silver follows on
// the next call.
int AwardManagerSO::add(int ix, double amount) {
  if (ix < 0 || ix >= awardCount_) return 0;
  Goal& g = currentGoals_[static_cast<std::size_t>(ix)];
  if (g.level <= 0) return 0;
  g.progress = static_cast<float>(static_cast<double>(g.progress) + amount);
  if (g.progress < g.goal) {
    store_.save(ix + 1, g);
    return 0;
  }
  Goal header = store_.load(0);
  header.id += 1;
  store_.save(0, header);
  Goal done = g;
  // An overshoot is cut from the record but stays in the current goal.
  done.progress = done.goal;
  done.claimed = false;
  store_.save(header.id, done);
  const int paid = g.reward;
  const Award& a = awards[static_cast<std::size_t>(ix)];
  if (g.level == 1) {
    g.goal = static_cast<float>(a.amount2);
    g.reward = a.reward2;
    g.level = 2;
  } else if (g.level == 2) {
    g.goal = static_cast<float>(a.amount3);
    g.reward = a.reward3;
    g.level = 3;
  } else if (a.infinite) {
    g.goal += static_cast<float>(a.reward3);
  } else {
    // Level 0 closes the award for add() and rewardList(); the goal amount stays, so initialize()
    // does not start it again at bronze.
    g.level = 0;
  }
  g.levelCount += 1;
  store_.save(ix + 1, g);
  if (links_.goalReached) links_.goalReached->activate();
  return paid;
}

void AwardManagerSO::spentCoins(float coins) {
  // Whole coins, cut in floating point: a spend past the int range still counts upwards.
  if (coins > 0) add(kCoinsSpent, std::trunc(static_cast<double>(coins)));
}

void AwardManagerSO::itemCollected(plat::Component& item) {
  // Goods only: gems and cash are collectibles too but no baked goods.
  const auto* cookie = dynamic_cast<const Cookie*>(&item);
  if (!cookie) return;
  add(cookie->isGold() ? kGoldGoodsCollected : kGoodsCollected, 1);
}

Goal AwardManagerSO::named(Goal g) const {
  if (g.id >= 0 && g.id < awardCount_)
    g.name = plat::format(awards[static_cast<std::size_t>(g.id)].name,
                          static_cast<long long>(std::llround(g.goal)));
  return g;
}

std::vector<Goal> AwardManagerSO::rewardList() const {
  std::vector<Goal> out;
  for (int i = 0; i < awardCount_; ++i) {
    const Goal& g = currentGoals_[static_cast<std::size_t>(i)];
    if (g.level <= 0) continue;
    Goal n = named(g);
    // This is the award index, not the record number i + 1, so it stays below the range collect()
    // accepts.
    n.slot = i;
    out.push_back(std::move(n));
  }
  const int last = store_.load(0).id;
  for (int k = awardCount_ + 1; k <= last; ++k) {
    Goal n = named(store_.load(k));
    n.slot = k;
    out.push_back(std::move(n));
  }
  // Collected goals sink below open ones, newest first: record 20 gives -980 and record 15 gives
  // -985. Equal keys keep the order they were added in.
  const auto key = [](const Goal& g) {
    if (g.claimed) return static_cast<double>(g.slot) - 1000.0;
    return g.goal > 0 ? std::min(1.0, static_cast<double>(g.progress) / g.goal) : 0.0;
  };
  std::stable_sort(out.begin(), out.end(),
                   [&](const Goal& a, const Goal& b) { return key(a) > key(b); });
  return out;
}

bool AwardManagerSO::collect(int slot) {
  // A current goal at full progress is not collectable: it is a count, not a completed record.
  if (slot <= awardCount_ || slot > store_.load(0).id) return false;
  Goal g = store_.load(slot);
  if (g.claimed) return false;
  if (links_.gameStatus) links_.gameStatus->rewardGems(static_cast<float>(g.reward));
  if (links_.analytics)
    links_.analytics->collectAward(links_.highestFloor ? links_.highestFloor() : 0, g.levelCount,
                                   g.id);
  g.claimed = true;
  store_.save(slot, g);
  // Checked after the save, since anyUnclaimed() reads the store.
  if (links_.goalReached && !anyUnclaimed()) links_.goalReached->deactivate();
  return true;
}

bool AwardManagerSO::anyUnclaimed() const {
  const int last = store_.load(0).id;
  for (int k = awardCount_ + 1; k <= last; ++k)
    if (!store_.load(k).claimed) return true;
  return false;
}

int AwardManagerSO::claimedCount() const {
  const int last = store_.load(0).id;
  int n = 0;
  for (int k = awardCount_ + 1; k <= last; ++k) n += store_.load(k).claimed ? 1 : 0;
  return n;
}

}  // namespace bakery
