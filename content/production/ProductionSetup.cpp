#include "content/production/ProductionSetup.h"

#include "content/production/OvenBuilder.h"
#include "content/production/ProductionKit.h"
#include "content/world/FloorStations.h"
#include "content/world/WorldKit.h"
#include "game/status/GameStatusSO.h"
#include "game/production/Collectible.h"
#include "game/production/CollectibleTypeSO.h"
#include "game/production/ICarrier.h"
#include "game/production/Oven.h"
#include "game/world/ProductListSO.h"
#include "game/world/WorldAssets.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace content {
namespace {

// A gem the player touches goes straight to the purse rather than into the stack, where it
// would take a good's place; workers leave gems alone.
class GemPurse : public bakery::CollectibleTypeSO {
 public:
  bakery::GameStatusSO* status = nullptr;
  bool canPickup(bakery::Collectible& item, bakery::ICarrier& unit) override {
    if (!unit.isPlayer()) return false;
    if (status) status->rewardGems(1.0f);
    if (plat::Collider* c = item.collider.get()) c->setEnabled(false);
    item.vanish();
    return false;
  }
};

// The run's production kit on a kept object: the goods' templates point into it.
struct ProductionKitHolder : plat::Component {
  ProductionKit kit;
  GemPurse gems;
  plat::Template gem;  // the kit's gem, paying into the purse
  void onDestroy() override {
    scene().withdraw<ProductionKit>(kit);
    scene().withdraw<ProductionKitHolder>(*this);
  }
};

ProductionKitHolder& runKit(plat::Scene& scene) {
  if (auto* holder = scene.service<ProductionKitHolder>()) return *holder;
  plat::GameObject& o = scene.createObject("Production");
  o.setKeepOnLevelLoad(true);
  auto& holder = o.addComponent<ProductionKitHolder>();
  scene.provide<ProductionKit>(holder.kit);
  scene.provide<ProductionKitHolder>(holder);
  bakery::CollectibleTypeSO* purse = &holder.gems;
  holder.gem = plat::Template("gem", [inner = holder.kit.gem, purse](plat::Scene& s)
                                         -> plat::GameObject& {
    plat::GameObject& g = inner.build(s);
    if (auto* c = g.getComponent<bakery::Collectible>()) c->type = purse;
    return g;
  });
  return holder;
}

}  // namespace

void ProductionSetup::addTo(plat::Scene& scene, WorldKit& kit, bakery::WorldAssets& assets,
                            bakery::ProductListSO& products, const Links& links) {
  ProductionKitHolder& holder = runKit(scene);
  holder.gems.status = assets.gameStatus;
  ProductionKit& production = holder.kit;
  production.messages = links.messages;
  production.fill(products);

  OvenWiring wiring;
  wiring.kit = &production;
  wiring.products = &products;
  wiring.progressSteps = assets.progressSteps;
  wiring.variables = assets.variables;
  wiring.workAreaHeight = links.workAreaHeight;
  wiring.uiCameraReady = links.uiCameraReady;
  wiring.uiCamera = links.uiCamera;
  wiring.progress = links.floorProgress;
  wiring.ovenFinished = links.ovenFinished;
  const plat::Template* gem = &holder.gem;
  kit.stations.set(Station::Oven, [wiring, gem](const StationSite& site) {
    bakery::Oven& oven =
        OvenBuilder::build(site.scene, site.floor, site.spot.transform(), glm::vec3(0.0f), wiring);
    oven.gemTemplate = *gem;
  });
}

}  // namespace content
