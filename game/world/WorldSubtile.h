#pragma once

#include <vector>

#include "game/world/UnlockableTile.h"
#include "platform/base/Color.h"

namespace plat {
class MeshRenderer;
}

namespace bakery {

class PriceFormulaSO;
class WorldTile;

// An area bought on a floor (pet shop, workers' hut, cookie-monster area). It keeps its own
// record under its own name and floor number.
class WorldSubtile : public UnlockableTile {
 public:
  std::vector<plat::Weak<plat::MeshRenderer>> renderers;
  const PriceFormulaSO* priceFormula = nullptr;

  virtual void initialize(WorldTile& parentTile, const plat::Color& neutralSurface,
                          const plat::Color& neutralSide, const plat::Color& surface,
                          const plat::Color& side, float price, int number);
  virtual bool onboardingCompleted() const;
  // Loads (or creates) the record of this area on floor `number`.
  virtual UnlockableStatus& loadStatus(int number) = 0;
  virtual void debugUnlock(int number, float price) = 0;

 private:
  using UnlockableTile::initialize;
};

}  // namespace bakery
