#pragma once

#include <memory>

#include "content/world/FloorStations.h"
#include "game/world/TileSO.h"
#include "game/world/WorldSignals.h"
#include "game/world/WorldVariables.h"

namespace content {

class GameData;

// What the world and floor templates are built with, alive for the whole run: the data, the
// shared signals and variables, and the shapes of the area plots.
struct WorldKit {
  explicit WorldKit(const GameData& data);

  const GameData& data;
  bakery::WorldSignals signals;
  bakery::WorldVariables variables;
  bakery::TileSO plotShape;  // the raised plot of an area
  // The real oven, display, register and cash area, once their builders are registered.
  FloorStations stations;
  // The workers' hut, once its builder is registered; a plain plot until then.
  AreaBuilder workersHut;
};

}  // namespace content
