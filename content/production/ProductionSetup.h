#pragma once

#include <functional>

#include "game/signals/GameEvent.h"
#include "game/signals/Variable.h"

namespace bakery {
class PopupMessagePool;
class ProductListSO;
class ReadySignalSO;
class SoundEffectSO;
struct WorldAssets;
}  // namespace bakery

namespace plat {
class Camera;
class Scene;
}  // namespace plat

namespace content {

struct WorldKit;

// Puts baking into a level that has a world: every product gets its good and imprint templates
// (so the world's goods pools make real goods) and every floor its oven at the oven's station.
// Call it while building the level, before the world is made. The shared production kit is kept
// for the whole run.
struct ProductionSetup {
  // What the ovens tell the rest of the game; anything left empty is skipped.
  struct Links {
    bakery::GameEventFloatSO* floorProgress = nullptr;  // the floor's pan count, for the HUD
    bakery::SoundEffectSO* ovenFinished = nullptr;      // the bell of a baked pan
    // Where a full stack says "满了" over a good it refuses.
    bakery::VariableRefSO<bakery::PopupMessagePool>* messages = nullptr;
    bakery::VariableFloatSO* workAreaHeight = nullptr;  // the player's, raised near an oven
    // The UI camera the ovens' labels face once it is ready.
    bakery::ReadySignalSO* uiCameraReady = nullptr;
    const bakery::VariableRefSO<plat::Camera>* uiCamera = nullptr;
    std::function<void(int pans)> panCleared;  // the awards count the pans
  };
  static void addTo(plat::Scene& scene, WorldKit& kit, bakery::WorldAssets& assets,
                    bakery::ProductListSO& products, const Links& links);
};

}  // namespace content
