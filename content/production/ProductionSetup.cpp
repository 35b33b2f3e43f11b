#include "content/production/ProductionSetup.h"

#include "content/production/OvenBuilder.h"
#include "content/production/ProductionKit.h"
#include "content/units/UnitKit.h"
#include "content/world/FloorStations.h"
#include "content/world/WorldKit.h"
#include "game/world/ProductListSO.h"
#include "game/world/WorldAssets.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace content {
namespace {

// The run's production kit on a kept object: the goods' templates point into it.
struct ProductionKitHolder : plat::Component {
  ProductionKit kit;
};

ProductionKit& runKit(plat::Scene& scene) {
  if (ProductionKit* kit = scene.service<ProductionKit>()) return *kit;
  plat::GameObject& o = scene.createObject("Production");
  o.setKeepOnLevelLoad(true);
  auto& holder = o.addComponent<ProductionKitHolder>();
  scene.provide<ProductionKit>(holder.kit);
  return holder.kit;
}

}  // namespace

void ProductionSetup::addTo(plat::Scene& scene, WorldKit& kit, bakery::WorldAssets& assets,
                            bakery::ProductListSO& products, const Links& links) {
  ProductionKit& production = runKit(scene);
  production.fill(products);

  OvenWiring wiring;
  wiring.kit = &production;
  wiring.products = &products;
  wiring.progressSteps = assets.progressSteps;
  wiring.variables = assets.variables;
  wiring.workAreaHeight = &UnitKit::of(scene).workAreaHeight;
  wiring.progress = links.floorProgress;
  wiring.ovenFinished = links.ovenFinished;
  kit.stations.set(Station::Oven, [wiring](const StationSite& site) {
    OvenBuilder::build(site.scene, site.floor, site.spot.transform(), glm::vec3(0.0f), wiring);
  });
}

}  // namespace content
