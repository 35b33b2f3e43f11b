#pragma once

#include <cstdint>

#include "game/records/AIShared.h"
#include "game/records/RecordLimits.h"
#include "platform/scene/Weak.h"

namespace bakery {

class AIUnit;
class WorldTileStatus;

// One hired worker. Only who and where it is are saved (the four fields of `fields`); its trip
// timing is worked out again at every start, by `startSimulation` and by its unit when one
// starts working. While the worker has no live unit the world advances it a trip at a time.
class AIStatus {
 public:
  AIStatus() = default;
  AIStatus(std::int32_t tile, std::int32_t index, std::int32_t level, std::int32_t deliverWay)
      : tile(tile), index(index), level(level), deliverWay(deliverWay) {}

  // Saved.
  std::int32_t tile = 0;
  std::int32_t index = 0;
  std::int32_t level = 0;
  std::int32_t deliverWay = 0;  // 0: the display; otherwise the floor's cookie monster

  // Working state, rebuilt every run.
  float distance = 0.0f;    // one trip: work way + sell way
  plat::Weak<AIUnit> unit;  // the live body playing this worker, if any
  float ladderTime = 0.0f;  // climbing time per trip
  bool idle = false;        // stopped: the floor's display is full
  float coinTime = 0.0f;    // walking time of one trip, seconds
  float gemTime = 0.0f;     // mean seconds between gems; 0 or infinite: never
  float t1 = 0.0f;          // time into the current trip
  float t2 = 0.0f;          // time since the last gem
  bool gemFound = false;    // the current trip found a gem
  int itemValue = 0;        // coins per good of the floor, given by the unit

  template <class Self, class Visit>
  static void fields(Self& s, Visit& v) {
    v("tile", s.tile, limits::kIndex);
    v("index", s.index, limits::kIndex);
    v("level", s.level, limits::kLevel);
    v("deliverWay", s.deliverWay, limits::kWay);
  }

  // (level - 1) x the speed increment: the speed bonus in percent.
  int speedBoostLevel(const AIShared& shared) const;
  // Goods carried per trip, as last worked out.
  int capacity() const { return capacity_; }
  // Works the capacity out for a level-1 capacity of `min` growing by `incr` a level; with a gem
  // chance the gem interval follows it. Returns the capacity.
  int capacity(int min, int incr, const AIShared& shared);
  // Works the walking speed and the trip's walking time out; returns the speed.
  float speed(const AIShared& shared);
  // Climbing speed, as last worked out.
  float climbSpeed() const { return climbSpeed_; }
  // Works the climbing speed out; returns it.
  float climbSpeed(const AIShared& shared);
  // The trip's ladder time at that climbing speed. Off screen the ladder has no height, so the
  // time is 0; the gem interval takes the whole trip into account.
  void virtualLaddedCalcTime(float climbSpeed, const AIShared& shared);
  // Prepares the trip on the floor record `ws`: its length from the floor's ways, capacity,
  // speeds, and timers drawn anywhere in a trip so workers do not deliver in step.
  void startSimulation(int min, int incr, const WorldTileStatus& ws, const AIShared& shared);
  // Draws `t1` anywhere in a trip and `t2` anywhere in a gem interval, as a body does when it
  // starts working.
  void drawTimers(const AIShared& shared);
  // Advances the trip by deltaTime. Returns the goods delivered by a trip completed in this
  // step (`capacity`, one less when the trip found a gem), else 0; `gems` is 1 in the step a gem
  // is found, else 0.
  int simulate(float deltaTime, int& gems);
  void setItemValue(int value) { itemValue = value; }

 private:
  // Gem interval over the whole trip, and `t2` drawn in it; only with a gem chance and a load.
  void updateGemTime(const AIShared& shared);

  int capacity_ = 0;
  float climbSpeed_ = 0.0f;
};

}  // namespace bakery
