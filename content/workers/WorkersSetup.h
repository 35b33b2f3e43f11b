#pragma once

namespace bakery {
class WorkerManagerSO;
struct WorldAssets;
}  // namespace bakery

namespace plat {
class Scene;
}

namespace content {

class GameRun;
struct WorldKit;

// The workers of the main level: the run's worker manager (offered to the scene and kept by an
// object of the level), the hut on every floor, the workers' window, the displays sending their
// floor's workers to rest and back, and the player as the one who opens the hut. Call after the
// HUD, the ways and the shop are set up, before the world is made.
struct WorkersSetup {
  static bakery::WorkerManagerSO& addTo(plat::Scene& scene, bakery::WorldAssets& assets,
                                        WorldKit& kit, GameRun& run);
};

}  // namespace content
