#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ProductionFixture.h"
#include "game/production/Cash.h"
#include "game/production/CashCollectSO.h"
#include "game/production/CashPile.h"
#include "game/production/Customer.h"
#include "game/production/CustomerQueue.h"
#include "game/production/CustomerWay.h"
#include "game/production/Display.h"
#include "game/production/DisplayItemParams.h"
#include "game/production/Register.h"
#include "game/records/BakeryTileStatus.h"
#include "game/save/Database.h"
#include "game/status/GameStatusSO.h"
#include "game/world/BakeryTile.h"
#include "game/world/OvenProductSO.h"
#include "game/world/WorldTileProfileSO.h"
#include "platform/physics/BoxCollider.h"
#include "platform/storage/FakeClock.h"
#include "platform/storage/SettingsStore.h"

namespace bakery::testing {

// One floor's shop without a floor: a display, a queue of customers along a way, a register and
// a cash area, over an in-memory save. Frames run at 60 a second unless a test says otherwise.
struct DisplayFixture : ProductionFixture {
  explicit DisplayFixture(int wayPoints = 6, std::vector<int> sequence = {3, 4, 5}) {
    status = std::make_unique<GameStatusSO>(db, clock);
    cashPolicy.gameStatus = status.get();
    product.displayDiameter = 0.4f;
    product.height = 0.2f;

    plat::GameObject& d = scene.createObject("display");
    display = &d.addComponent<Display>();
    plat::GameObject& drop = scene.createObject("jars", &d.transform());
    display->dropPoint.reset(&drop);
    display->product = &product;
    display->gameStatus = status.get();
    display->goIdle = [this](bool hard) { idles.push_back(hard); };
    display->goBackToWork = [this] { ++backToWork; };
    display->panelText = [this](const std::string& t) { panelText = t; };
    display->displayRows = 3;
    display->displayColumns = 3;
    display->maxLayers = 5;

    plat::GameObject& q = scene.createObject("queue");
    plat::GameObject& wayObj = scene.createObject("way", &q.transform());
    way = &wayObj.addComponent<CustomerWay>();
    for (int i = 0; i < wayPoints; ++i) {
      plat::GameObject& p = scene.createObject("p" + std::to_string(i), &wayObj.transform());
      p.transform().setPosition({static_cast<float>(i), 0, 3});
      way->points.emplace_back(p);
    }
    queue = &q.addComponent<CustomerQueue>();
    queue->way.reset(way);
    queue->cookieSequence = std::move(sequence);
    queue->customerTemplate = customerTemplate();

    plat::GameObject& c = scene.createObject("cash");
    cash = &c.addComponent<Cash>();
    plat::GameObject& cdrop = scene.createObject("stacks", &c.transform());
    cash->dropPoint.reset(&cdrop);
    cash->gameStatus = status.get();
    cash->cashTemplate = pileTemplate();
    cash->rows = 2;
    cash->columns = 2;
    cash->layers = 5;

    plat::GameObject& r = scene.createObject("register");
    reg = &r.addComponent<Register>();
    reg->display.reset(display);

    display->queue.reset(queue);
    display->cash.reset(cash);
    display->cashRegister.reset(reg);
    queue->cash.reset(cash);
    queue->cashRegister.reset(reg);
  }

  ~DisplayFixture() {
    // The shop goes before the assets it points at.
    for (auto& o : scene.objects())
      if (!o->transform().parent()) scene.destroy(*o);
    scene.flushDestroyed();
  }

  plat::Template customerTemplate() {
    return plat::Template("customer", [](plat::Scene& s) -> plat::GameObject& {
      plat::GameObject& o = s.createObject("customer");
      auto& cu = o.addComponent<Customer>();
      plat::GameObject& mouth = s.createObject("mouth", &o.transform());
      mouth.transform().setLocalPosition({0, 1.2f, 0.2f});
      plat::GameObject& wallet = s.createObject("wallet", &o.transform());
      wallet.transform().setLocalPosition({0, 0.8f, 0});
      cu.mouth.reset(&mouth);
      cu.wallet.reset(&wallet);
      cu.skinnyCookies = 10;
      return o;
    });
  }

  plat::Template pileTemplate() {
    CashCollectSO* policy = &cashPolicy;
    return plat::Template("pile", [policy](plat::Scene& s) -> plat::GameObject& {
      plat::GameObject& o = s.createObject("pile");
      auto& p = o.addComponent<CashPile>();
      p.type = policy;
      p.dropScale = 1.0f;
      return o;
    });
  }

  // A bare bought floor `number` over `record`, that the shop's parts save into.
  BakeryTile& floor(int number) {
    if (!tileObj) {
      tileObj = &scene.createObject("floor");
      bakeryTile = &tileObj->addComponent<BakeryTile>();
    }
    record.unlocked = true;
    bakeryTile->initialize({0, 0, 0}, profile, 100.0f, record, number, !tileInitialized);
    tileInitialized = true;
    display->tile.reset(bakeryTile);
    queue->tile.reset(bakeryTile);
    cash->tile.reset(bakeryTile);
    reg->tile.reset(bakeryTile);
    return *bakeryTile;
  }

  // The shop set up as its floor would set it up.
  void open() {
    display->initialize();
    queue->initialize();
    cash->initialize();
    reg->initialize();
  }

  // A seller's body stepping into (or out of) a volume.
  struct Seller {
    TestCarrier* unit;
    plat::BoxCollider* body;
  };
  Seller seller(bool player) {
    plat::GameObject& o = scene.createObject(player ? "player" : "cashier");
    auto& u = o.addComponent<TestCarrier>();
    u.player = player;
    auto& b = o.addComponent<plat::BoxCollider>(glm::vec3(0.5f));
    return {&u, &b};
  }

  // Goods of tag `value` straight into the display, as a stack without effects would drop them.
  void stock(int n, int value = 1) {
    for (int i = 0; i < n; ++i) {
      Cookie& g = good(value);
      g.param = JarSlot{(display->stock() + i) % display->jarCount()};
      display->deliver(g, false);
    }
  }

  // Every good of the current customer's order, handed over without effects.
  void serveFront(bool effects = false) {
    Customer* c = queue->current();
    const int n = c->cookiesNeeded();
    for (int i = 0; i < n; ++i) {
      Cookie& g = good(1);
      g.param = DisplayItemParams{1.0f, plat::Weak<Customer>(c)};
      c->waitForCookie();
      c->cookieReceived(g, effects);
    }
  }

  void frames(int n, double dt = 1.0 / 60.0) {
    for (int i = 0; i < n; ++i) loop.frame(dt);
  }
  // Frames until the queue has moved up and nobody walks, at most `limit`.
  void settleQueue(int limit = 2000) {
    for (int i = 0; i < limit; ++i) {
      loop.frame(1.0 / 60.0);
      if (!queue->wait()) return;
    }
  }

  std::unique_ptr<plat::SettingsStore> store = plat::SettingsStore::inMemory();
  Database db{*store};
  plat::FakeClock clock{638000000000000000, 0};
  std::unique_ptr<GameStatusSO> status;
  CashCollectSO cashPolicy;
  OvenProductSO product;
  Display* display = nullptr;
  CustomerWay* way = nullptr;
  CustomerQueue* queue = nullptr;
  Cash* cash = nullptr;
  Register* reg = nullptr;
  BakeryTileStatus record;
  WorldTileProfileSO profile;
  plat::GameObject* tileObj = nullptr;
  BakeryTile* bakeryTile = nullptr;
  bool tileInitialized = false;
  std::vector<bool> idles;
  int backToWork = 0;
  std::string panelText;
};

}  // namespace bakery::testing
