#pragma once

#include <cstdint>

namespace plat {

// Names one tween. Stays valid only while that tween runs: a finished or cancelled tween's
// slot is reused under a new generation, so an old id never reaches the new tween.
struct TweenId {
  uint32_t index = UINT32_MAX;
  uint32_t generation = 0;

  bool operator==(const TweenId&) const = default;
};

}  // namespace plat
