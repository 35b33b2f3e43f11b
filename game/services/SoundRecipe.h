#pragma once

#include <string>

#include "game/services/SecondPlay.h"

namespace bakery {

// How one of the game's effects is made: its synthesised clip, ranges, busy time and rule.
struct SoundRecipe {
  std::string name;
  std::string clip;
  float minimumPitch = 1.0f;
  float maximumPitch = 1.0f;
  float minimumVolume = 3.0f;
  float maximumVolume = 3.0f;
  float time = 0.5f;
  bool loopUntilCanceled = false;
  SecondPlay ifAlreadyPlaying = SecondPlay::Skip;
};

}  // namespace bakery
