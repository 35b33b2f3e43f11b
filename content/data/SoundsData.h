#pragma once

#include <vector>

#include "game/services/SoundRecipe.h"

namespace plat {
class ConfigNode;
}

namespace content {

// The mixer's channels and every effect the game plays, as authored in sounds.json.
struct SoundsData {
  int channels = 8;
  std::vector<bakery::SoundRecipe> effects;

  // Every effect the game plays must be there, once, on a clip the sound bank synthesises.
  static void read(const plat::ConfigNode& root, SoundsData& d);
};

}  // namespace content
