#include "game/world/BakeryTile.h"

#include "game/debug/Log.h"
#include "game/records/BakeryTileStatus.h"
#include "game/signals/ReadySignalSO.h"
#include "game/world/BakeryWorld.h"
#include "game/world/FloorOffice.h"
#include "game/world/IAwardManagement.h"
#include "game/world/IWorkerManagement.h"
#include "game/world/IWorldAnalytics.h"
#include "game/world/IWorldPopups.h"
#include "game/world/ProductListSO.h"
#include "game/world/ProductOffer.h"
#include "platform/base/Random.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"

namespace bakery {

BakeryTileStatus* BakeryTile::record() const {
  return static_cast<BakeryTileStatus*>(record_);
}

void BakeryTile::initialize(const glm::vec3& pos, const WorldTileProfileSO& profile, float price,
                            WorldTileStatus& status, int num, bool first) {
  choosing_ = false;
  WorldTile::initialize(pos, profile, price, status, num, first);
  // Floor 1 waits for the first worker on floor 0.
  if (num == 1 && links.workers && !links.workers->hasFirstWorker()) {
    if (plat::Collider* c = priceTagCollider.get()) c->setEnabled(false);
    plat::Weak<BakeryTile> self(this);
    links.workers->onFirstWorker([self] {
      if (BakeryTile* t = self.get(); t && t->number == 1)
        if (plat::Collider* c = t->priceTagCollider.get()) c->setEnabled(true);
    });
  }
  BakeryWorld* w = world.get();
  if (FloorOffice* o = office.get())
    o->initialize(*record(), num, w ? w->officeProfile(num) : nullptr);
}

void BakeryTile::unlock() {
  if (unlocked_ || choosing_) return;
  BakeryTileStatus* r = record();
  if (!r) return;
  r->reward = kFirstReward + kRewardIncrement * (number - 1);
  BakeryWorld* w = world.get();
  const int n = productList ? productList->count() : 0;
  const std::vector<int> below = w ? w->productsBelow(number) : std::vector<int>{};
  if (w && w->debug) {
    r->bakedGood = ProductOffer::firstUnused(number, n, below);
    unlockContent();
    return;
  }
  plat::Random fallback(static_cast<uint64_t>(number));
  const ProductOffer offer =
      ProductOffer::choose(number, n, below, links.random ? *links.random : fallback);
  switch (offer.kind) {
    case ProductOffer::Kind::Single:
      r->bakedGood = offer.options[0];
      unlockContent();
      return;
    case ProductOffer::Kind::None:
      // Only a catalogue smaller than the loader allows gets here: open with what there is.
      Log::reportIn(scene(), "floor " + std::to_string(number + 1) + ": no product to offer");
      r->bakedGood = 0;
      unlockContent();
      return;
    case ProductOffer::Kind::Ask:
      break;
  }
  woptions_ = offer.options;
  choosing_ = true;
  ProductChoice choice;
  choice.products = productList;
  choice.options = offer.options;
  choice.record = r;
  choice.number = number;
  plat::Weak<BakeryTile> self(this);
  const int asked = number;
  choice.choose = [self, asked](int product) {
    BakeryTile* t = self.get();
    // A floor object that became another floor meanwhile leaves the record paid and locked: the
    // choice comes again when that floor is next set up.
    if (t && t->number == asked && t->choosing_) t->choose(product);
  };
  if (links.popups)
    links.popups->openBakeSelection(choice);
  else
    choose(offer.options[0]);
}

void BakeryTile::choose(int product) {
  choosing_ = false;
  if (BakeryTileStatus* r = record()) r->bakedGood = product;
  if (links.analytics) links.analytics->bakersChoice(number, product);
  unlockContent();
}

void BakeryTile::unlockContent() {
  UnlockableTile::unlock();
  if (links.awards) links.awards->tileUnlocked();
  if (bakedGoodUnlocked) bakedGoodUnlocked->activate();
}

void BakeryTile::becameActive() {
  WorldTile::becameActive();
}

}  // namespace bakery
