#include "game/world/OffScreenSimulation.h"

#include <algorithm>
#include <cstdint>

#include "game/records/AIStatus.h"
#include "game/records/BakeryTileStatus.h"
#include "game/records/CookieMonsterStatus.h"
#include "game/records/RecordLimits.h"
#include "game/save/Database.h"
#include "game/status/GameStatusSO.h"
#include "game/world/BakeryWorld.h"
#include "game/world/IAwardManagement.h"
#include "game/world/ICookieMonsterAges.h"
#include "game/world/IWorkerManagement.h"
#include "game/world/ProgessSO.h"
#include "game/world/ProgressStepListSO.h"
#include "game/world/WorldVariables.h"

namespace bakery {

namespace {

// Counts stop at the record's ceiling: beyond it a saved floor would read as damaged.
void addCapped(std::int32_t& count, std::int64_t more) {
  count = static_cast<std::int32_t>(
      std::min<std::int64_t>(static_cast<std::int64_t>(count) + more, limits::kCount.max));
}

float coinsFor(std::int64_t goods, int number) {
  return static_cast<float>(goods) * static_cast<float>(number + 1);
}

}  // namespace

void OffScreenSimulation::worker(float deltaTime, AIStatus& ai) {
  const int f = ai.tile;
  if (ai.idle || f < 0 || f >= floors_) return;
  int gems = 0;
  const int goods = ai.simulate(deltaTime, gems);
  if (goods <= 0 && gems <= 0) return;  // most steps of most workers
  BakeryTileStatus& s = world_.tileStatus(f);
  if (goods > 0) {
    if (ai.deliverWay != 0) {
      feedMonster(ai, goods);
    } else {
      if (s.cashierUnlocked)
        coins_ += coinsFor(goods, f);
      else if (!fillDisplay(s, goods, f))
        return;
      advancePans(s, goods, f);
      changed(f);
    }
  }
  if (gems > 0 && s.gemsUnlocked) gems_ += static_cast<float>(gems);
}

void OffScreenSimulation::changed(int number) {
  const auto n = static_cast<size_t>(number);
  if (unsaved_.size() <= n) unsaved_.resize(n + 1, false);
  unsaved_[n] = true;
}

void OffScreenSimulation::save(int number) {
  unsaved_[static_cast<size_t>(number)] = false;
  world_.saveTileStatus(number, world_.tileStatus(number));
}

void OffScreenSimulation::settle() {
  for (auto f = static_cast<size_t>(round_); f < unsaved_.size(); f += kSaveRounds)
    if (unsaved_[f]) save(static_cast<int>(f));
  round_ = (round_ + 1) % kSaveRounds;
  GameStatusSO* status = world_.assets().gameStatus;
  if (status && coins_ > 0.0f) status->rewardCoins(coins_);
  if (status && gems_ > 0.0f) status->rewardGems(gems_);
  coins_ = 0.0f;
  gems_ = 0.0f;
}

void OffScreenSimulation::saveAll() {
  for (size_t f = 0; f < unsaved_.size(); ++f)
    if (unsaved_[f]) save(static_cast<int>(f));
}

bool OffScreenSimulation::fillDisplay(BakeryTileStatus& s, int goods, int number) {
  addCapped(s.displayCookies, goods);
  if (s.displayCookies < s.maxStock) return true;
  for (AIStatus& other : world_.links().workers->ownedWorkers())
    if (other.tile == number) other.idle = true;
  return false;
}

void OffScreenSimulation::advancePans(BakeryTileStatus& s, int goods, int number) {
  const std::int64_t b = static_cast<std::int64_t>(goods) + s.panAdvance;
  const int capacity = world_.panCapacity();
  const std::int64_t n = capacity > 0 ? b / capacity : 0;
  if (n <= 0) {
    s.panAdvance = static_cast<std::int32_t>(std::min<std::int64_t>(b, limits::kCount.max));
    return;
  }
  world_.links().awards->reward(kPansAward, static_cast<int>(n));
  addCapped(s.pans, n);
  s.panAdvance = static_cast<std::int32_t>(b - capacity * n);
  checkSteps(s, number);
}

void OffScreenSimulation::checkSteps(BakeryTileStatus& s, int number) {
  if (const ProgessSO* steps = world_.assets().progressSteps) {
    steps->isUnlocked(s.goldUnlocked, ProgressStepListSO::kGoldenPans, s.pans, number);
    const bool cashier = s.cashierUnlocked;
    if (steps->isUnlocked(s.cashierUnlocked, ProgressStepListSO::kCashier, s.pans, number) &&
        !cashier) {
      // The cashier sells what stood on the display.
      coins_ += coinsFor(s.displayCookies, number);
      s.displayCookies = 0;
    }
    steps->isUnlocked(s.officeUnlocked, ProgressStepListSO::kOffice, s.pans, number);
    steps->isUnlocked(s.portalUnlocked, ProgressStepListSO::kPortal, s.pans, number);
  }
  WorldVariables* vars = world_.assets().variables;
  if (!s.cookieMonsterUnlocked && vars &&
      vars->unlockCookieMonsterLevel.value <= static_cast<float>(s.pans)) {
    s.cookieMonsterUnlocked = true;
    if (world_.notifyCookieMonster()) {
      vars->cookieMonterTile.value = number;
      world_.cookieMonsterAnnounced();
    }
  }
}

void OffScreenSimulation::feedMonster(AIStatus& ai, int goods) {
  Database* db = world_.assets().database;
  const ICookieMonsterAges& ages = *world_.links().monsterAges;
  if (!db || ages.count() == 0) return;
  const int f = ai.tile;
  auto monster = db->load<CookieMonsterStatus>(kMonsterDatabase, f);
  if (monster.done) {
    // Back to the display from the next trip; these goods are lost.
    ai.deliverWay = 0;
    return;
  }
  addCapped(monster.progress, goods);
  const int needed = ages.cookies(monster.age);
  if (monster.progress >= needed) {
    monster.progress -= needed;
    monster.age += 1;
    if (monster.age >= ages.count()) {
      monster.done = true;
      IWorkerManagement& workers = *world_.links().workers;
      for (AIStatus& other : workers.ownedWorkers())
        if (other.tile == f) other.deliverWay = 0;
      workers.saveWorkers();
      world_.links().awards->reward(kMonsterDoneAward, 1);
    }
  }
  db->save(kMonsterDatabase, f, monster);
}

bool OffScreenSimulation::loaded(int number) const {
  const int left = world_.leftTile();
  return number >= left && number < left + World::kTilesInMemory && world_.tile(number);
}

void OffScreenSimulation::floor(BakeryTileStatus& s, float deltaTime, int number) {
  if (s.monsterAge <= 0 || loaded(number)) return;
  s.time += deltaTime;
  if (s.time < 1.0f) return;
  s.time -= 1.0f;
  coins_ += coinsFor(s.monsterAge, number);
}

}  // namespace bakery
