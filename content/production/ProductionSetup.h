#pragma once

namespace bakery {
class ProductListSO;
struct WorldAssets;
}  // namespace bakery

namespace plat {
class Scene;
}

namespace content {

struct WorldKit;

// Puts baking into a level that has a world: every product gets its good and imprint templates
// (so the world's goods pools make real goods) and every floor its oven at the oven's station.
// Call it while building the level, before the world is made. The shared production kit is kept
// for the whole run.
struct ProductionSetup {
  static void addTo(plat::Scene& scene, WorldKit& kit, bakery::WorldAssets& assets,
                    bakery::ProductListSO& products);
};

}  // namespace content
