#include "game/units/WayManager.h"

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

std::vector<float> WayManager::workDistances() const {
  return distances(wayWork);
}

std::vector<float> WayManager::sellDistances() const {
  return distances(waySell);
}

}  // namespace bakery
