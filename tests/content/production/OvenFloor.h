#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "content/production/OvenBuilder.h"
#include "content/production/ProductionKit.h"
#include "game/debug/Log.h"
#include "game/pool/Pool.h"
#include "game/production/Oven.h"
#include "game/production/Pan.h"
#include "game/records/BakeryTileStatus.h"
#include "game/save/Database.h"
#include "game/tick/Move.h"
#include "game/tick/Movers.h"
#include "game/world/BakeryTile.h"
#include "game/world/OvenProductSO.h"
#include "game/world/ProductListSO.h"
#include "game/world/ProgessSO.h"
#include "game/world/ProgressStepListSO.h"
#include "game/world/WorldTileProfileSO.h"
#include "game/world/WorldVariables.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/storage/SettingsStore.h"
#include "tests/support/TestEngine.h"

namespace content::testing {

// One floor of the bakery with its oven, on a real engine with the run's tick, movers and log:
// cookies its product, steps at 5, 10, 20 and 40 pans ("Gold", "Cashier", "Office", "Portal").
// A fixture sets the product's, the floor's and the variables' values it needs, then build()s.
struct OvenFloor {
  explicit OvenFloor(const testsupport::EngineSetup& setup) : engine(setup) {
    if (!engine.started()) return;
    plat::Scene& s = engine.scene();
    s.provide<bakery::Movers>(movers);
    s.provide<bakery::Log>(log);
    s.createObject("tick").addComponent<bakery::Move>();
    cookie->id = "cookie";
    cookie->productName = "Cookie";
    cookie->diameter = 0.42f;
    cookie->tileNameFormat = "{0}. Cookie Corner";
  }
  ~OvenFloor() { engine.shutdown(); }  // while what the scene uses is still here

  // Makes the floor and its oven; `furnish` then adds the fixture's own parts to the floor while
  // it is still off. The floor is on at the end.
  void build(const std::function<void(plat::GameObject& floorObject)>& furnish = {}) {
    plat::Scene& s = engine.scene();
    products.list.push_back(cookie);
    kit.fill(products);
    const char* names[] = {"Gold", "Cashier", "Office", "Portal"};
    int i = 0;
    for (int level : {5, 10, 20, 40}) {
      bakery::ProgressStep st;
      st.level = level;
      st.infoText = names[i++];
      st.notify = false;
      stepList.list.push_back(st);
    }
    progress.steps = &stepList;
    goods.emplace(s, "p:cookie", cookie->productTemplate, nullptr);

    plat::GameObject& floorObj = s.createObject("floor");
    floorObj.setActive(false);
    floor = &floorObj.addComponent<bakery::BakeryTile>();
    floor->database = &db;
    OvenWiring w;
    w.kit = &kit;
    w.products = &products;
    w.progressSteps = &progress;
    w.variables = &vars;
    oven = &OvenBuilder::build(s, *floor, floorObj.transform(), {0, 0, 2.0f}, w);
    oven->links.cookiePool = [this](int) { return &*goods; };
    if (furnish) furnish(floorObj);
    floorObj.setActive(true);
    floor->initialize({0, 0, 0}, profile, 0.0f, record, 0, true);
  }

  bakery::Movers movers;
  bakery::Log log{movers, [](std::string_view) {}};
  std::unique_ptr<plat::SettingsStore> store = plat::SettingsStore::inMemory();
  bakery::Database db{*store};
  ProductionKit kit;
  std::shared_ptr<bakery::OvenProductSO> cookie = std::make_shared<bakery::OvenProductSO>();
  bakery::ProductListSO products;
  bakery::ProgressStepListSO stepList;
  bakery::ProgessSO progress;
  bakery::WorldTileProfileSO profile;
  bakery::WorldVariables vars;
  bakery::BakeryTileStatus record;
  testsupport::TestEngine engine;
  std::optional<bakery::Pool<bakery::PoolItem>> goods;
  bakery::BakeryTile* floor = nullptr;
  bakery::Oven* oven = nullptr;
};

}  // namespace content::testing
