#include "game/units/WayManager.h"

#include "game/units/IdleSpot.h"
#include "game/units/Way.h"

namespace bakery {
namespace {

std::vector<float> distances(const std::vector<plat::Weak<Way>>& ways) {
  std::vector<float> out;
  out.reserve(ways.size());
  for (const auto& w : ways) out.push_back(w ? w->calcDistance() : 0.0f);
  return out;
}

}  // namespace

Way* WayManager::wayWorkAt(int num) const {
  const int n = workWays();
  if (n == 0) return nullptr;
  const int i = ((num % n) + n) % n;
  return wayWork[static_cast<size_t>(i)].get();
}

Way* WayManager::waySellAt(int num) const {
  if (waySell.empty()) return nullptr;
  const bool inRange = num >= 0 && num < static_cast<int>(waySell.size());
  return waySell[inRange ? static_cast<size_t>(num) : 0].get();
}

std::string WayManager::workerWaysProblem() const {
  constexpr int kWorkWays = 4;
  constexpr int kSellPoints = 5;
  constexpr int kIdleSpots = 2;
  const Way* enter = wayEnter.get();
  if (!enter || enter->points() < 2) return "the enter way needs two points or more";
  int work = 0;
  for (const auto& w : wayWork) work += w && w->points() > 0 ? 1 : 0;
  if (work < kWorkWays) return "needs four work ways with points, has " + std::to_string(work);
  for (int i = 0; i < 2; ++i) {
    const Way* sell =
        i < static_cast<int>(waySell.size()) ? waySell[static_cast<size_t>(i)].get() : nullptr;
    if (!sell || sell->points() < kSellPoints)
      return "sell way " + std::to_string(i) + " needs five points or more";
  }
  int spots = 0;
  for (const auto& s : idleSpots) spots += s && s->places() > 0 ? 1 : 0;
  if (spots < kIdleSpots) return "needs two idle spots with places, has " + std::to_string(spots);
  return {};
}

std::vector<float> WayManager::workDistances() const {
  return distances(wayWork);
}

std::vector<float> WayManager::sellDistances() const {
  return distances(waySell);
}

}  // namespace bakery
