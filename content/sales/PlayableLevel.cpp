#include "content/sales/PlayableLevel.h"

#include "content/data/GameData.h"
#include "content/levels/GameRun.h"
#include "content/levels/MainLoader.h"
#include "content/production/CarryStackBuilder.h"
#include "content/production/OvenBuilder.h"
#include "content/production/ProductionKit.h"
#include "content/sales/SalesSetup.h"
#include "content/units/UnitKit.h"
#include "content/units/UnitsSetup.h"
#include "content/world/FloorTemplate.h"
#include "content/world/WorldKit.h"
#include "content/world/WorldTemplate.h"
#include "game/core/events/Move.h"
#include "game/core/status/GameStatusSO.h"
#include "game/production/Collectible.h"
#include "game/production/CollectibleTypeSO.h"
#include "game/production/Collector.h"
#include "game/production/ICarrier.h"
#include "game/production/Oven.h"
#include "game/world/BakeryTile.h"
#include "game/world/ProductListSO.h"
#include "game/world/Spend.h"
#include "platform/base/Random.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace content {
namespace {

// The baker's stack takes its base capacity once it is awake; the player's upgrades raise it
// from there.
class StackCapacity : public plat::Component {
 public:
  void onStart() override {
    if (auto* c = gameObject().getComponentInChildren<bakery::Collector>())
      if (c->currentCapacity() == 0) c->hardUpgrade(0);
  }
};

// Gems go to the player's purse, not into the stack, until the HUD's collector takes them over.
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

// Keeps the production assets for the run.
class ProductionKitHolder : public plat::Component {
 public:
  ProductionKit kit;
  GemPurse gems;
  void onDestroy() override {
    scene().withdraw<ProductionKit>(kit);
    scene().withdraw<ProductionKitHolder>(*this);
  }
};

ProductionKitHolder& productionKit(plat::Scene& s, const GameData& data) {
  if (ProductionKitHolder* k = s.service<ProductionKitHolder>()) return *k;
  plat::GameObject& o = s.createObject("Production");
  o.setKeepOnLevelLoad(true);
  auto& holder = o.addComponent<ProductionKitHolder>();
  s.provide<ProductionKit>(holder.kit);
  s.provide<ProductionKitHolder>(holder);
  // Every product gets its good and imprint before the world builds its pools.
  holder.kit.fill(const_cast<bakery::ProductListSO&>(data.products));
  return holder;
}

// The oven in place of the floor template's stand-in, and the baker's carry stack.
void addProduction(plat::Scene& s, bakery::WorldAssets& a, WorldKit& kit, const GameData& data,
                   bakery::GameStatusSO& status) {
  ProductionKitHolder& holder = productionKit(s, data);
  ProductionKit& pk = holder.kit;
  holder.gems.status = &status;
  bakery::CollectibleTypeSO* purse = &holder.gems;
  const plat::Template gem("gem", [inner = pk.gem, purse](plat::Scene& sc) -> plat::GameObject& {
    plat::GameObject& o = inner.build(sc);
    if (auto* c = o.getComponent<bakery::Collectible>()) c->type = purse;
    return o;
  });
  OvenWiring ow;
  ow.kit = &pk;
  ow.products = &data.products;
  ow.progressSteps = &data.progress;
  ow.variables = &kit.variables;
  ow.workAreaHeight = &UnitKit::of(s).workAreaHeight;
  const float back = data.floorShape.frontBorder;
  a.tileTemplate =
      plat::Template(a.tileTemplate.name(),
                     [floor = a.tileTemplate, ow, back, gem](plat::Scene& sc) -> plat::GameObject& {
                       plat::GameObject& root = floor.build(sc);
                       auto* tile = root.getComponent<bakery::BakeryTile>();
                       plat::GameObject* content = tile ? tile->content.get() : nullptr;
                       if (!content) return root;
                       for (plat::Transform* t : std::vector(content->transform().children()))
                         if (t->gameObject().name() == "Oven" || t->gameObject().name() == "Pan")
                           t->gameObject().setActive(false);
                       bakery::Oven& oven = OvenBuilder::build(sc, *tile, content->transform(),
                                                               {-1.0f, 0, back - 1.3f}, ow);
                       oven.gemTemplate = gem;
                       return root;
                     });
  CarryStackWiring cw;
  cw.grid = &kit.variables.collectorGrid;
  cw.initialCapacity = &kit.variables.playerInitialCapacity;
  cw.capacityIncrement = &kit.variables.playerCapacityIncrement;
  a.playerTemplate =
      plat::Template(a.playerTemplate.name(),
                     [baker = a.playerTemplate, cw](plat::Scene& sc) -> plat::GameObject& {
                       plat::GameObject& root = baker.build(sc);
                       // The baker is the one who pays at price tags.
                       if (!root.getComponent<bakery::Spend>()) root.addComponent<bakery::Spend>();
                       if (plat::Transform* slot = root.transform().find("Stack")) {
                         CarryStackBuilder::attach(sc, slot->gameObject(), cw);
                         slot->gameObject().addComponent<StackCapacity>();
                       }
                       return root;
                     });
}

}  // namespace

void PlayableLevel::build(plat::Scene& s) {
  GameRun* run = GameRun::of(s);
  if (!run) return;  // the reason is in the log: the level stays empty
  s.createObject("Move").addComponent<bakery::Move>();
  WorldKit& kit = run->kit();
  const GameData& data = run->data();
  bakery::WorldAssets a;
  a.database = &run->database();
  a.gameStatus = &run->gameStatus();
  a.config = &data.world;
  a.priceFormula = &data.floorPrices;
  a.colorProfile = data.profileList();
  a.productList = &data.products;
  a.stepList = &data.steps;
  a.progressSteps = const_cast<bakery::ProgessSO*>(&data.progress);
  a.tileShape = &data.floorShape;
  a.tileTemplate = FloorTemplate::make(kit);
  a.signals = &kit.signals;
  a.variables = &kit.variables;
  bakery::WorldLinks links;
  links.random = s.service<plat::Random>();
  UnitsSetup::addTo(s, a, kit, *run);
  addProduction(s, a, kit, data, run->gameStatus());
  SalesSetup::addTo(s, a, kit, *run);
  s.createObject("Loader").addComponent<MainLoader>(WorldTemplate::make(kit, a, links),
                                                    run->share());
}

}  // namespace content
