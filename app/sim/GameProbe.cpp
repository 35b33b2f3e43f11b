#include "app/sim/GameProbe.h"

#include <algorithm>

#include "content/levels/GameRun.h"
#include "game/records/BakeryTileStatus.h"
#include "game/status/GameStatusSO.h"
#include "game/world/World.h"
#include "platform/scene/Scene.h"

namespace app {

GameProbe::GameProbe(plat::Scene& scene, int stepsPerMinute)
    : scene_(scene), earningsRing_(static_cast<size_t>(std::max(stepsPerMinute, 1)), 0.0) {}

bool GameProbe::afterStep() {
  const auto* status = scene_.service<bakery::GameStatusSO>();
  const double coins = status ? status->coins() : 0.0;
  const double earnings = status ? status->totalEarnings() : 0.0;
  // Coins that left without coming back as earnings were spent; a first look only sets the mark
  // (a loaded save's coins are not this run's income).
  if (seen_) spending_ += std::max(0.0, coins_ + (earnings - earnings_) - coins);
  if (!seen_ && status) std::fill(earningsRing_.begin(), earningsRing_.end(), earnings);
  seen_ = seen_ || status;
  coins_ = coins;
  earnings_ = earnings;
  earningsRing_[ringAt_] = earnings;
  ringAt_ = (ringAt_ + 1) % earningsRing_.size();
  const int floors = floorsUnlocked();
  const bool bought = floors > floors_;
  floors_ = floors;
  return bought;
}

RunRow GameProbe::row(const char* event) const {
  RunRow r;
  r.gameSeconds = scene_.time().fixedTime;
  r.event = event;
  r.coins = coins_;
  r.totalEarnings = earnings_;
  // The ring's next slot holds the total of a minute ago.
  r.lastMinuteEarnings = earnings_ - earningsRing_[ringAt_];
  r.spending = spending_;
  if (const auto* status = scene_.service<bakery::GameStatusSO>()) r.gems = status->gems();
  r.floorsUnlocked = floors_;
  r.pans = pans();
  return r;
}

int GameProbe::floorsUnlocked() const {
  auto* world = content::GameRun::worldOf(scene_);
  if (!world) return floors_;  // between levels: what was bought stays bought
  int n = 0;
  // Floor 0 is every new game's own: count the ones bought.
  for (int i = 1; i < world->recordCount(); ++i)
    if (world->tileRecord(i).unlocked) n += 1;
  return n;
}

int GameProbe::pans() const {
  auto* world = content::GameRun::worldOf(scene_);
  if (!world) return 0;
  int n = 0;
  for (int i = 0; i < world->recordCount(); ++i)
    if (const auto* b = dynamic_cast<const bakery::BakeryTileStatus*>(&world->tileRecord(i)))
      n += b->pans;
  return n;
}

}  // namespace app
