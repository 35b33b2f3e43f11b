#include "content/production/ProductionSetup.h"

#include "content/production/OvenBuilder.h"
#include "content/production/ProductionKit.h"
#include "content/production/ProductionRunKit.h"
#include "content/world/FloorStations.h"
#include "content/world/WorldKit.h"
#include "game/production/Collectible.h"
#include "game/production/CollectibleTypeSO.h"
#include "game/production/ICarrier.h"
#include "game/production/Oven.h"
#include "game/status/GameStatusSO.h"
#include "game/world/ProductListSO.h"
#include "game/world/WorldAssets.h"
#include "game/world/WorldSignals.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace content {

void ProductionSetup::addTo(plat::Scene& scene, WorldKit& kit, bakery::WorldAssets& assets,
                            bakery::ProductListSO& products, const Links& links) {
  ProductionRunKit& holder = scene.require<ProductionRunKit>("the production setup");
  holder.gems.gameStatus = assets.gameStatus;
  holder.gems.uiCollector = assets.signals ? &assets.signals->uiGemCollector : nullptr;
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
