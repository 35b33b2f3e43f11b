#pragma once

#include "game/world/WorldAssets.h"
#include "game/world/WorldLinks.h"
#include "platform/scene/Template.h"

namespace content {

struct WorldKit;

// The bakery world: the world component answering its signals, and the sea under the floors.
struct WorldTemplate {
  static plat::Template make(WorldKit& kit, bakery::WorldAssets assets, bakery::WorldLinks links);
};

}  // namespace content
