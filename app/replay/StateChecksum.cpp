/*
 * Folds a scene's state into one 64-bit value by feeding a single Hash64 in a fixed order, from
 * the step count down to the scene's objects. Records go in as the text of their JSON, so only
 * what toJson writes of them counts. A service or world that is absent adds nothing.
 */
#include "app/replay/StateChecksum.h"

#include "app/replay/Hash64.h"
#include "content/levels/GameRun.h"
#include "game/production/Cashier.h"
#include "game/production/Customer.h"
#include "game/production/Dropable.h"
#include "game/records/RecordJson.h"
#include "game/records/WorldTileStatus.h"
#include "game/status/GameStatusSO.h"
#include "game/units/Unit.h"
#include "game/world/World.h"
#include "platform/base/Random.h"
#include "platform/scene/Scene.h"

namespace app {
namespace {

// Hashed ahead of the name, so a customer and a good of the same name and place still feed in
// different bytes.
enum class Part : std::uint8_t { kUnit = 1, kCustomer, kCashier, kGood };

void addObject(Hash64& h, Part part, const plat::GameObject& o) {
  h.addValue(part);
  h.add(o.name());
  const glm::vec3 p = o.transform().position();
  h.addValue(p.x);
  h.addValue(p.y);
  h.addValue(p.z);
}

}  // namespace

std::uint64_t stateChecksum(plat::Scene& scene) {
  Hash64 h;
  h.addValue(scene.time().stepCount);
  if (const auto* random = scene.service<plat::Random>()) h.addValue(random->state());
  if (const auto* status = scene.service<bakery::GameStatusSO>())
    h.add(toJson(status->status()).dump());
  if (auto* world = content::GameRun::worldOf(scene)) {
    h.addValue(world->leftTile());
    h.addValue(world->playerTileNo());
    const int records = world->recordCount();
    h.addValue(records);
    for (int i = 0; i < records; ++i) h.add(toJson(world->tileRecord(i)).dump());
  }
  for (const auto& object : scene.objects()) {
    const plat::GameObject& o = *object;
    if (!o.activeInHierarchy() || o.destroying()) continue;
    // The first match wins: an object with several of these components goes in once, and one with
    // none is left out.
    if (o.getComponent<bakery::Unit>())
      addObject(h, Part::kUnit, o);
    else if (o.getComponent<bakery::Customer>())
      addObject(h, Part::kCustomer, o);
    else if (o.getComponent<bakery::Cashier>())
      addObject(h, Part::kCashier, o);
    else if (o.getComponent<bakery::Dropable>())
      addObject(h, Part::kGood, o);
  }
  return h.value();
}

}  // namespace app
