#include "game/debug/CoreServices.h"

#include "platform/scene/Scene.h"

namespace bakery {

void CoreServices::offerTo(plat::Scene& scene) {
  scene.provide<Movers>(movers_);
  scene.provide<Log>(log_);
}

}  // namespace bakery
