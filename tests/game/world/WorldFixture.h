#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/debug/Log.h"
#include "game/records/BakeryTileStatus.h"
#include "game/save/Database.h"
#include "game/signals/GameEventListener.h"
#include "game/status/GameStatusSO.h"
#include "game/tick/Move.h"
#include "game/tick/Movers.h"
#include "game/world/BakeryTile.h"
#include "game/world/BakeryWorld.h"
#include "game/world/Bridge.h"
#include "game/world/IWorldPopups.h"
#include "game/world/PriceFormulaSO.h"
#include "game/world/PriceTag.h"
#include "game/world/ProductListSO.h"
#include "game/world/TileSO.h"
#include "game/world/WorldConfigSO.h"
#include "game/world/WorldSignals.h"
#include "game/world/WorldTileProfileSO.h"
#include "game/world/WorldVariables.h"
#include "platform/base/Random.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameLoop.h"
#include "platform/scene/Scene.h"
#include "platform/storage/FakeClock.h"
#include "platform/storage/SettingsStore.h"
#include "platform/tween/Tweens.h"

namespace bakery::testing {

// Holds every product choice until the test answers it, as the window would.
struct HeldPopups : IWorldPopups {
  void openBakeSelection(const ProductChoice& c) override { choices.push_back(c); }
  void openLetter(int index) override { letters.push_back(index); }
  std::vector<ProductChoice> choices;
  std::vector<int> letters;
};

// A world over an in-memory save. Floors are bare: a content object, a price tag and a bridge,
// enough to follow the unlock and the ring. A restart keeps the save and builds a new world.
struct WorldFixture {
  WorldFixture() {
    scene.provide<Movers>(movers);
    scene.provide<Log>(log);
    scene.provide(tweens);
    scene.provide(physics);
    loop.addSystem(tweens);
    scene.createObject("tick").addComponent<Move>();
    for (const char* id : {"cookie", "croissant", "donut", "cupcake", "muffin", "pretzel"}) {
      auto p = std::make_shared<OvenProductSO>();
      p->id = id;
      p->productName = id;
      p->tileNameFormat = std::string("{0}. ") + id + " floor";
      products.list.push_back(p);
    }
    for (int i = 0; i < 3; ++i) profiles.emplace_back(std::make_unique<WorldTileProfileSO>());
    config.tileName = "Floor {0}";
  }

  static plat::Template floorTemplate() {
    return plat::Template("floor", [](plat::Scene& s) -> plat::GameObject& {
      plat::GameObject& root = s.createObject("floor");
      auto& tile = root.addComponent<BakeryTile>();
      plat::GameObject& content = s.createObject("content", &root.transform());
      plat::GameObject& tagObj = s.createObject("tag", &root.transform());
      auto& tag = tagObj.addComponent<PriceTag>();
      plat::GameObject& bridgeObj = s.createObject("bridge", &root.transform());
      auto& bridge = bridgeObj.addComponent<Bridge>();
      tile.content.reset(&content);
      tile.priceTag.reset(&tag);
      tile.bridge.reset(&bridge);
      plat::GameObject& left = s.createObject("left", &root.transform());
      plat::GameObject& right = s.createObject("right", &root.transform());
      tile.awakeTriggerLeft.reset(&left);
      tile.awakeTriggerRight.reset(&right);
      return root;
    });
  }

  WorldAssets assets() {
    WorldAssets a;
    a.database = &db;
    a.gameStatus = status.get();
    a.config = &config;
    a.priceFormula = &prices;
    for (auto& p : profiles) a.colorProfile.push_back(p.get());
    a.productList = &products;
    a.tileShape = &shape;
    a.tileTemplate = floorTemplate();
    a.signals = &signals;
    a.variables = &vars;
    a.progressSteps = progressSteps;
    a.panCapacity = panCapacity;
    return a;
  }

  BakeryWorld& start() {
    status = std::make_unique<GameStatusSO>(db, clock);
    plat::GameObject& obj = scene.createObject("world");
    // Wired as the world template wires it: the world answers its own signals.
    obj.setActive(false);
    WorldLinks links = otherLinks;
    links.popups = &popups;
    links.random = &random;
    world = &obj.addComponent<BakeryWorld>(assets(), links);
    obj.addComponent<GameEventListener>(
        signals.tileAwoke, GameAction<>::bind(obj, &World::tileAwoke, "World", "tileAwoke"));
    obj.addComponent<GameEventFloatListener>(
        signals.worldTileUnlocked,
        GameAction<float>::bind(obj, &World::addTile, "World", "addTile"));
    obj.setActive(true);
    return *world;
  }

  void restart() {
    scene.destroy(world->gameObject());
    scene.flushDestroyed();
    world = nullptr;
    start();
  }

  BakeryTileStatus saved(int index) { return db.load<BakeryTileStatus>("wt", index); }
  void save(int index, const BakeryTileStatus& r) { db.save("wt", index, r); }
  BakeryTile& floor(int number) {
    auto* t = dynamic_cast<BakeryTile*>(world->tile(number));
    if (!t) throw std::runtime_error("floor " + std::to_string(number) + " is not loaded");
    return *t;
  }
  // `count` bought floors (0 .. count - 1) and the next one waiting.
  void saveBought(int count) {
    for (int i = 0; i <= count; ++i) {
      BakeryTileStatus r;
      r.unlocked = i < count;
      r.bakedGood = i % 6;
      save(i, r);
    }
  }
  // Runs the fixed steps, as the loop would, for the movers.
  void steps(int n) { loop.runSteps(static_cast<uint64_t>(n)); }

  std::vector<std::string> lines;
  Movers movers;
  Log log{movers, [this](std::string_view l) { lines.emplace_back(l); }};
  std::unique_ptr<plat::SettingsStore> store = plat::SettingsStore::inMemory();
  Database db{*store};
  plat::FakeClock clock{638000000000000000, 0};
  std::unique_ptr<GameStatusSO> status;
  PriceFormulaSO prices{100, 400, 1.5f, 1.5f};
  TileSO shape;
  WorldConfigSO config;
  ProductListSO products;
  std::vector<std::unique_ptr<WorldTileProfileSO>> profiles;
  WorldSignals signals;
  WorldVariables vars;
  HeldPopups popups;
  plat::Random random{7};
  plat::Tweens tweens{256};
  plat::Scene scene;
  plat::GameLoop loop{scene};
  plat::PhysicsWorld physics{scene};  // the floors' shapes go in; nothing is stepped
  // Left unset, the world's stand-ins.
  WorldLinks otherLinks;
  ProgessSO* progressSteps = nullptr;
  int panCapacity = 0;
  BakeryWorld* world = nullptr;
};

}  // namespace bakery::testing
