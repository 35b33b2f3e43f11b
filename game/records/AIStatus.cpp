#include "game/records/AIStatus.h"

#include <cmath>

#include "game/records/WorldTileStatus.h"
#include "platform/base/Random.h"

namespace bakery {

namespace {

// Uniform in [0, top]; 0 without dice or without a finite top.
float draw(const AIShared& shared, float top) {
  if (!shared.random || !(top > 0.0f) || !std::isfinite(top)) return 0.0f;
  return shared.random->range(0.0f, top);
}

}  // namespace

int AIStatus::speedBoostLevel(const AIShared& shared) const {
  return (level - 1) * shared.speedIncrement;
}

void AIStatus::updateGemTime(const AIShared& shared) {
  if (!(shared.gemProbability > 0.0f) || capacity_ <= 0) return;
  gemTime = (coinTime + ladderTime) / (shared.gemProbability * static_cast<float>(capacity_));
  t2 = draw(shared, gemTime);
}

int AIStatus::capacity(int min, int incr, const AIShared& shared) {
  capacity_ = min + incr * (level - 1);
  updateGemTime(shared);
  return capacity_;
}

float AIStatus::speed(const AIShared& shared) {
  const float s = shared.minSpeed * static_cast<float>(speedBoostLevel(shared) + 100) / 100.0f;
  coinTime = distance / s;
  updateGemTime(shared);
  return s;
}

float AIStatus::climbSpeed(const AIShared& shared) {
  climbSpeed_ = shared.minClimbSpeed * static_cast<float>(speedBoostLevel(shared) + 100) / 100.0f;
  return climbSpeed_;
}

void AIStatus::virtualLaddedCalcTime(float /*climbSpeed*/, const AIShared& shared) {
  // A ladder of height 0 takes no time at any speed (0 / speed would be NaN at speed 0).
  ladderTime = 0.0f;
  updateGemTime(shared);
}

void AIStatus::startSimulation(int min, int incr, const WorldTileStatus& ws,
                               const AIShared& shared) {
  if (!ws.wayWork.empty()) {
    const auto n = static_cast<std::int64_t>(ws.wayWork.size());
    distance = ws.wayWork[static_cast<size_t>(((index % n) + n) % n)];
  }
  if (!ws.waySell.empty()) {
    // A way the floor does not have is walked as way 0, as the live bodies do.
    const bool known = deliverWay >= 0 && static_cast<size_t>(deliverWay) < ws.waySell.size();
    distance += ws.waySell[known ? static_cast<size_t>(deliverWay) : 0];
  }
  capacity(min, incr, shared);
  speed(shared);
  virtualLaddedCalcTime(climbSpeed(shared), shared);
  drawTimers(shared);
}

void AIStatus::drawTimers(const AIShared& shared) {
  t1 = draw(shared, coinTime);
  t2 = draw(shared, gemTime);
}

int AIStatus::simulate(float deltaTime, int& gems) {
  t1 += deltaTime;
  t2 += deltaTime;
  gems = 0;
  const float trip = coinTime + ladderTime;
  if (t1 > trip) {
    t1 -= trip;
    // A trip delivers goods, not coins: the floor pays for them as the display would.
    if (!gemFound) return capacity_;
    gemFound = false;
    return capacity_ - 1;
  }
  if (gemTime != 0.0f && std::isfinite(gemTime) && t2 > gemTime) {
    t2 -= gemTime;
    gemFound = true;
    gems = 1;
  }
  return 0;
}

}  // namespace bakery
