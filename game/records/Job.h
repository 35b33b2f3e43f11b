#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "game/records/RecordFields.h"

namespace bakery {

// One Big Order, the batch header of the order list, or a completed order.
class Job : public RecordOf<Job> {
 public:
  static constexpr const char* kTypeName = "Job";

  bool unlocked = false;
  bool available = false;
  std::int32_t id = 0;
  std::int32_t customer = 0;
  std::int32_t bakedGood = 0;
  float goal = 0;
  float progress = 0;
  std::int32_t reward = 0;
  bool claimed = false;
  float timer = 0;
  float timeOut = 0;

  // Shown and worked with, not saved.
  std::string name;
  std::string description;
  std::int32_t slot = 0;
  bool unclaimed = false;
  std::string unclaimedName;
  std::string unclaimedDescrip;
  float unclaimedGoal = 0;
  std::int32_t unclaimedReward = 0;
  std::function<void()> tick;

  // A reward saturates at the ends of an int rather than wrap: both ends are values, not damage.
  static constexpr Limit<std::int32_t> kReward{std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max()};

  template <class Self, class Visit>
  static void fields(Self& s, Visit& v) {
    v("unlocked", s.unlocked);
    v("available", s.available);
    v("id", s.id, limits::kIndex);
    v("customer", s.customer, limits::kIndex);
    v("bakedGood", s.bakedGood, limits::kIndex);
    v("goal", s.goal, limits::kAmount);
    v("progress", s.progress, limits::kAmount);
    v("reward", s.reward, kReward);
    v("claimed", s.claimed);
    v("timer", s.timer, limits::kFinite);
    v("timeOut", s.timeOut, limits::kFinite);
  }
};

}  // namespace bakery
