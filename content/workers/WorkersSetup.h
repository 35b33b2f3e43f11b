#pragma once

namespace bakery {
class Database;
class GameStatusReportSO;
class GameStatusSO;
class VariableDataStorageTypeSO;
class WorkerManagerSO;
struct WorldAssets;
}  // namespace bakery

namespace plat {
class Scene;
}

namespace content {

struct GameData;
struct HudAssets;
struct WorldKit;

// The workers of the main level: the run's worker manager (kept by an object of the level and
// handed to the world, where the rest of the level finds it), the hut on every floor, the workers'
// window, the displays sending their floor's workers to rest and back, and the player as the one
// who opens the hut. Call after the HUD, the ways and the shop are set up, before the world is
// made.
struct WorkersSetup {
  // The run's parts the workers use.
  struct Run {
    const GameData& data;
    HudAssets& hud;
    bakery::Database& database;
    const bakery::VariableDataStorageTypeSO& storageType;
    bakery::GameStatusSO& gameStatus;
    bakery::GameStatusReportSO* report = nullptr;  // the awards count hires and upgrades
  };
  static bakery::WorkerManagerSO& addTo(plat::Scene& scene, bakery::WorldAssets& assets,
                                        WorldKit& kit, const Run& run);
};

}  // namespace content
