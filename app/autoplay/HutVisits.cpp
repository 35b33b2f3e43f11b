/*
 * Finds a floor's workers' hut among its subtiles and works out what a visit could buy. The lookup
 * yields the hut whether bought or not; hutOf() and forSale() then split on wasUnlocked(). offer()
 * prices hires and upgrades from the run's data, and worthIt() weighs that result against the
 * coins. A negative price means there is nothing to buy.
 */
#include "app/autoplay/HutVisits.h"

#include <algorithm>

#include "content/data/GameData.h"
#include "content/levels/GameRun.h"
#include "game/workers/WorkerManagerSO.h"
#include "game/workers/WorkerPrices.h"
#include "game/workers/WorkersHut.h"
#include "game/workers/WorkersPopup.h"
#include "game/world/BakeryTile.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace app {
namespace {

bakery::WorkersHut* anyHut(bakery::BakeryTile& floor) {
  for (auto& w : floor.subtiles)
    if (auto* hut = dynamic_cast<bakery::WorkersHut*>(w.get())) return hut;
  return nullptr;
}

}  // namespace

bakery::WorkersHut* HutVisits::hutOf(bakery::BakeryTile& floor) {
  bakery::WorkersHut* hut = anyHut(floor);
  return hut && hut->wasUnlocked() ? hut : nullptr;
}

bool HutVisits::forSale(bakery::BakeryTile& floor) {
  bakery::WorkersHut* hut = anyHut(floor);
  return hut && !hut->wasUnlocked();
}

HutVisits::Offer HutVisits::offer(plat::Scene& scene, bakery::BakeryTile& floor) {
  Offer o;
  content::GameRun* run = content::GameRun::of(scene);
  const auto* workers = bakery::WorkerManagerSO::of(content::GameRun::worldOf(scene));
  if (!workers || !run) return o;
  const content::GameData::Workers& data = run->data().workers;
  const float base = bakery::WorkerPrices::basePrice(&data.hirePrices, floor.number);
  int owned = 0;
  for (int i = 0; i < bakery::WorkersPopup::kSlots; ++i)
    if (const bakery::AIStatus* r = workers->find(floor.number, i)) {
      owned += 1;
      const float up = bakery::WorkerPrices::upgradePrice(&data.upgradePrices, base, r->level);
      // The first price must replace the -1 start, which a bare min would keep: upgrades at 30 and
      // then 20 give -1, 30, 20.
      o.upgrade = o.upgrade < 0.0f ? up : std::min(o.upgrade, up);
    }
  if (owned < bakery::WorkersPopup::kSlots) o.hire = bakery::WorkerPrices::hirePrice(base, owned);
  return o;
}

bool HutVisits::worthIt(const Offer& o, float coins) {
  // The >= 0 tests keep a missing offer's -1 from passing as affordable. An upgrade at 50 needs
  // 100 coins.
  return (o.hire >= 0.0f && coins >= o.hire) || (o.upgrade >= 0.0f && coins >= 2.0f * o.upgrade);
}

glm::vec3 HutVisits::doorstep(bakery::WorkersHut& hut) {
  // The middle of the hut's plot: inside the zone that opens the window.
  return hut.transform().position();
}

}  // namespace app
