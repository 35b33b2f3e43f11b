#include "game/world/WorldSubtile.h"

#include "game/records/UnlockableStatus.h"
#include "game/world/WorldTile.h"
#include "platform/render/MeshRenderer.h"

namespace bakery {

void WorldSubtile::initialize(WorldTile& parentTile, const plat::Color& neutralSurface,
                              const plat::Color& neutralSide, const plat::Color& surface,
                              const plat::Color& side, float price, int num) {
  parent.reset(&parentTile);
  number = num;
  database = parentTile.database;
  storage = parentTile.storage;
  gameStatus = parentTile.gameStatus;
  analytics = parentTile.analytics;
  UnlockableStatus& status = loadStatus(num);
  UnlockableTile::initialize(price, status);
  for (auto& w : renderers)
    if (plat::MeshRenderer* r = w.get()) {
      r->replaceColor(neutralSurface, surface);
      r->replaceColor(neutralSide, side);
    }
}

bool WorldSubtile::onboardingCompleted() const {
  return status_ ? status_->onboardingComplete : false;
}

}  // namespace bakery
