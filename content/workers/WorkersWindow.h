#pragma once

#include "platform/scene/Template.h"

namespace bakery {
class GameStatusSO;
class IWorkerEvents;
class WorkerManagerSO;
}  // namespace bakery

namespace content {

class HudKit;
struct HudAssets;
struct WorldKit;

// The workers' window in the HUD's rounded style: a title plate, four slot cards (the worker's
// face, its name and description or its speed and load with the delivery toggle, and the buy
// button with its price) and the close button.
struct WorkersWindow {
  struct Links {
    HudKit* ui = nullptr;
    HudAssets* hud = nullptr;
    WorldKit* kit = nullptr;
    bakery::GameStatusSO* gameStatus = nullptr;
    bakery::WorkerManagerSO* workers = nullptr;
    bakery::IWorkerEvents* events = nullptr;
  };
  static plat::Template make(const Links& links);
};

}  // namespace content
