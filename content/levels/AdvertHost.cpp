#include "content/levels/AdvertHost.h"

#include "content/levels/GameRun.h"
#include "game/save/Database.h"
#include "game/world/World.h"

namespace content {

int AdvertHost::floorRecordCount() const {
  return database_.count(bakery::World::kTileDatabase);
}

void AdvertHost::pause() {
  if (bakery::World* w = GameRun::worldOf(scene_)) w->pause();
}

void AdvertHost::resume() {
  if (bakery::World* w = GameRun::worldOf(scene_)) w->resume();
}

}  // namespace content
