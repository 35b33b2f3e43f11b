#pragma once

#include "game/signals/Variable.h"
#include "platform/scene/Template.h"

namespace plat {
class Camera;
}

namespace bakery {
class GameStatusSO;
class PlayerOptionsSO;
class ReadySignalSO;
}  // namespace bakery

namespace content {

struct WorldKit;

// A bakery floor: the slab in its profile's colours, the oven, pans, display, register and cash
// area, the plots of the workers' hut, the pet shop and the cookie monster with their tags, the
// floor's own tag and its bridge, and the edge triggers.
struct FloorTemplate {
  // What of the run a floor reaches beyond the world's kit; anything left empty is skipped.
  struct Links {
    bakery::GameStatusSO* gameStatus = nullptr;  // floor 0 keeps its sign hidden at first
    // The UI camera the floor's sign faces once it is ready.
    bakery::ReadySignalSO* uiCameraReady = nullptr;
    const bakery::VariableRefSO<plat::Camera>* uiCamera = nullptr;
    // How the tags write their prices (compact without), redone when it changes.
    bakery::PlayerOptionsSO* options = nullptr;
  };
  static plat::Template make(WorldKit& kit, const Links& links);
};

}  // namespace content
