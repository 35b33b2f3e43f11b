/*
 * Keeps one goal's target, progress and claim state as a record, with a single field list used for
 * saving and loading.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/records/RecordFields.h"

namespace bakery {

// One award goal, or the header of the award list.
class Goal : public RecordOf<Goal> {
 public:
  static constexpr const char* kTypeName = "Goal";

  std::int32_t id = 0;
  std::int32_t level = 0;
  std::int32_t levelCount = 0;
  float goal = 0;
  float progress = 0;
  std::int32_t reward = 0;
  bool claimed = false;

  // Shown, not saved.
  std::string name;
  // Left out of the field list together with the name, so reading a save leaves both as they were.
  std::int32_t slot = 0;

  template <class Self, class Visit>
  static void fields(Self& s, Visit& v) {
    v("id", s.id, limits::kIndex);
    v("level", s.level, limits::kLevel);
    v("levelCount", s.levelCount, limits::kCount);
    v("goal", s.goal, limits::kAmount);
    v("progress", s.progress, limits::kAmount);
    v("reward", s.reward, limits::kCount);
    v("claimed", s.claimed);
  }
};

}  // namespace bakery
