#pragma once

#include <string>

#include "content/workers/WorkerBody.h"
#include "content/world/FloorStations.h"
#include "game/signals/Variable.h"
#include "platform/scene/Template.h"

namespace bakery {
class PlotSubtile;
class PopupManager;
class WorkerManagerSO;
class WorkerNameManagerSO;
}  // namespace bakery

namespace content {

// The workers' hut on a floor's plot: a deck that rises when the hut is bought, four workers
// waiting on it to be hired, the manager sitting at the desk, the hiring sign over it and the
// zone where the player walks in to open the workers' window.
struct WorkersHutBuilder {
  struct Links {
    WorkerBodyLinks body;
    bakery::WorkerManagerSO* workers = nullptr;
    const bakery::WorkerNameManagerSO* names = nullptr;
    const bakery::VariableRefSO<bakery::PopupManager>* popupManager = nullptr;
    const plat::Template* window = nullptr;  // the workers' window, once the HUD made it
    const std::string* signText = nullptr;
  };
  static AreaBuilder make(Links links);
};

}  // namespace content
