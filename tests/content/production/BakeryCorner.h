#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/production/CarryStackBuilder.h"
#include "content/production/OvenBuilder.h"
#include "content/production/ProductionKit.h"
#include "content/units/BakerTemplate.h"
#include "content/units/UnitKit.h"
#include "game/core/BakeryTileStatus.h"
#include "game/core/Database.h"
#include "game/core/debug/Constants.h"
#include "game/core/debug/Log.h"
#include "game/core/events/Move.h"
#include "game/core/events/Movers.h"
#include "game/core/pool/Pool.h"
#include "game/production/Collector.h"
#include "game/production/Oven.h"
#include "game/production/Pan.h"
#include "game/units/Player.h"
#include "game/world/BakeryTile.h"
#include "game/world/OvenProductSO.h"
#include "game/world/ProductListSO.h"
#include "game/world/ProgessSO.h"
#include "game/world/ProgressStepListSO.h"
#include "game/world/WorldTileProfileSO.h"
#include "game/world/WorldVariables.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shapes.h"
#include "platform/storage/SettingsStore.h"

namespace content::testing {

// A floor of the bakery with its oven and the baker carrying a stack, on the real engine: the
// physics finds the goods, the baker walks on its own probes, the oven turns its pans.
struct BakeryCorner {
  explicit BakeryCorner(plat::EngineOptions::Display display) {
    plat::EngineOptions o;
    o.display = display;
    o.sound = false;
    o.seed = 11;
    o.width = 540;
    o.height = 960;
    std::string error;
    engine = plat::Engine::create(o, error);
    if (!engine) return;
    plat::Scene& s = engine->scene();
    s.provide<bakery::Movers>(movers);
    s.provide<bakery::Log>(log);
    s.provide(units);  // the run's kit, which a run would provide
    s.createObject("tick").addComponent<bakery::Move>();

    auto p = std::make_shared<bakery::OvenProductSO>();
    p->id = "cookie";
    p->productName = "Cookie";
    p->color = plat::Color::fromRgbHex(0xC98B4B);
    p->accentColor = plat::Color::fromRgbHex(0x5A3520);
    p->diameter = 0.42f;
    p->tileNameFormat = "{0}. Cookie Corner";
    products.list.push_back(p);
    kit.fill(products);
    for (int level : {5, 10, 20, 40}) {
      bakery::ProgressStep st;
      st.level = level;
      st.notify = false;
      stepList.list.push_back(st);
    }
    progress.steps = &stepList;
    profile.surfaceColor = plat::Color::fromRgbHex(0xF6E7C8);
    profile.evenItems = plat::Color::fromRgbHex(0xE9A1B7);
    profile.oddItems = plat::Color::fromRgbHex(0xA8D8EA);
    profile.progressBar = plat::Color::fromRgbHex(0x4CC36B);
    vars.collectorGrid.value = {1, 0.2f, 1};  // one tall tower
    vars.playerInitialCapacity.value = 12;
    vars.playerCapacityIncrement.value = 1;
    vars.maxFallDistance.value = 0.5f;
    goods.emplace(s, "p:cookie", p->productTemplate, nullptr);

    // The floor: a cream slab on the ground layer.
    plat::GameObject& floorObj = s.createObject("floor");
    floorObj.setActive(false);
    floor = &floorObj.addComponent<bakery::BakeryTile>();
    floor->database = &db;
    plat::GameObject& slab = s.createObject("Slab", &floorObj.transform());
    slab.setLayer(bakery::Constants::layerGround);
    slab.transform().setLocalPosition({0, -0.5f, 0});
    plat::MeshBuilder b;
    b.setColor(plat::Color::fromRgbHex(0xF6E7C8));
    plat::Shapes::roundedBox(b, {8, 1, 8}, 0.3f, 3);
    slab.addComponent<plat::MeshRenderer>(b.build("slab"),
                                          plat::Material::lit(plat::Color::white(), "slab"));
    slab.addComponent<plat::BoxCollider>(glm::vec3(8, 1, 8));

    OvenWiring w;
    w.kit = &kit;
    w.products = &products;
    w.progressSteps = &progress;
    w.variables = &vars;
    oven = &OvenBuilder::build(s, *floor, floorObj.transform(), {0, 0, 2.0f}, w);
    oven->links.cookiePool = [this](int) { return &*goods; };
    floorObj.setActive(true);
    floor->initialize({0, 0, 0}, profile, 0.0f, record, 0, true);

    // The baker, its stack in front of its hands.
    BakerLinks links;
    links.kit = &UnitKit::of(s);
    links.variables = &vars;
    plat::GameObject& baker =
        s.instantiate(BakerTemplate::make(links), glm::vec3(0, 0, -2.5f), glm::quat(1, 0, 0, 0));
    player = baker.getComponent<bakery::Player>();
    plat::Transform* slot = baker.transform().find("Stack");
    CarryStackWiring cw;
    cw.grid = &vars.collectorGrid;
    cw.initialCapacity = &vars.playerInitialCapacity;
    cw.capacityIncrement = &vars.playerCapacityIncrement;
    stack = &CarryStackBuilder::attach(s, slot->gameObject(), cw);
    stack->hardUpgrade(0);
    vars.playerTile.value.reset(floor);
  }
  ~BakeryCorner() {
    if (engine) engine->shutdown();
  }

  void steps(int n) { engine->loop().runSteps(static_cast<uint64_t>(n)); }

  // Walks the baker toward `target` on the ground plane for at most `limit` steps.
  bool walkTo(const glm::vec3& target, int limit = 400) {
    player->startMoving();
    for (int i = 0; i < limit; ++i) {
      glm::vec3 d = target - player->transform().position();
      d.y = 0;
      if (glm::length(d) < 0.15f) {
        player->stopMoving();
        return true;
      }
      player->moveTowards(glm::normalize(glm::vec2(d.x, d.z)));
      steps(1);
    }
    player->stopMoving();
    return false;
  }
  glm::vec3 deliverySpot() const { return oven->deliverPan()->transform().position(); }

  bakery::Movers movers;
  bakery::Log log{movers, [](std::string_view) {}};
  UnitKit units;
  std::unique_ptr<plat::SettingsStore> store = plat::SettingsStore::inMemory();
  bakery::Database db{*store};
  ProductionKit kit;
  bakery::ProductListSO products;
  bakery::ProgressStepListSO stepList;
  bakery::ProgessSO progress;
  bakery::WorldTileProfileSO profile;
  bakery::WorldVariables vars;
  bakery::BakeryTileStatus record;
  std::unique_ptr<plat::Engine> engine;
  std::optional<bakery::Pool<bakery::PoolItem>> goods;
  bakery::BakeryTile* floor = nullptr;
  bakery::Oven* oven = nullptr;
  bakery::Player* player = nullptr;
  bakery::Collector* stack = nullptr;
};

}  // namespace content::testing
