#include "content/sales/ShopBuilder.h"

#include "content/kit/HudKit.h"
#include "content/sales/SalesKit.h"
#include "content/sales/SalesMeshes.h"
#include "content/world/FloorStations.h"
#include "game/production/Cash.h"
#include "game/production/Cashier.h"
#include "game/production/CashierManager.h"
#include "game/production/CustomerQueue.h"
#include "game/production/CustomerWay.h"
#include "game/production/Display.h"
#include "game/production/Oven.h"
#include "game/production/Register.h"
#include "game/services/GameSounds.h"
#include "game/signals/GameEventListener.h"
#include "game/units/TargetLocation.h"
#include "game/world/BakeryTile.h"
#include "game/world/OvenProductSO.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace content {
namespace {

using plat::Color;
using plat::GameObject;
using plat::Scene;

const Color kPanel = Color::fromRgbHex(0xE8D5B5);
const Color kPlayerPanel = Color::fromRgbHex(0x5FBF6A);
const Color kFull = Color::fromRgbHex(0xE5484D);

GameObject& child(Scene& s, const char* name, GameObject& parent, const glm::vec3& at) {
  GameObject& o = s.createObject(name, &parent.transform());
  o.transform().setLocalPosition(at);
  return o;
}

plat::MeshRenderer& mesh(GameObject& o, std::shared_ptr<plat::Mesh> m,
                         std::shared_ptr<plat::Material> mat) {
  return o.addComponent<plat::MeshRenderer>(std::move(m), std::move(mat));
}

plat::BoxCollider& trigger(GameObject& o, const glm::vec3& size, const glm::vec3& center) {
  auto& c = o.addComponent<plat::BoxCollider>(size, center);
  c.setTrigger(true);
  return c;
}

bakery::CustomerWay* way(Scene& s, GameObject& parent, const char* name,
                         std::initializer_list<glm::vec3> points) {
  GameObject& o = child(s, name, parent, {0, 0, 0});
  auto& w = o.addComponent<bakery::CustomerWay>();
  int i = 0;
  for (const glm::vec3& p : points) {
    GameObject& pt = child(s, "Point", o, p);
    pt.setName(std::string(name) + "." + std::to_string(i++));
    w.points.emplace_back(pt);
  }
  return &w;
}

// A tinted floor panel whose colour its station sets.
std::function<void(const Color&)> panel(Scene& s, GameObject& parent, const glm::vec3& at, float w,
                                        float d, const Color& c) {
  GameObject& o = child(s, "Panel", parent, at);
  auto& r = mesh(o, SalesMeshes::panel(w, d), plat::Material::lit(c, "panel"));
  plat::Weak<plat::MeshRenderer> weak(r);
  return [weak](const Color& col) {
    if (auto* m = weak.get()) m->setColor(col);
  };
}

}  // namespace

Shop ShopBuilder::build(Scene& s, bakery::BakeryTile& floor, GameObject& content,
                        const ShopWiring& w) {
  SalesKit& kit = w.kit ? *w.kit : SalesKit::of(s);
  bakery::Oven* oven =
      w.oven ? w.oven : floor.gameObject().getComponentInChildren<bakery::Oven>(true);
  Shop shop;

  // The display: a counter with 3 x 3 jars, unloaded from its left (-x) side.
  GameObject& d = child(s, "Display", content, ShopPlan::display);
  auto& counter = mesh(d, SalesMeshes::counter(), kit.props);
  d.addComponent<plat::BlobShadow>(1.1f);
  auto& display = d.addComponent<bakery::Display>();
  GameObject& jars = child(s, "Jars", d, {0.4f, 0.76f, 0.4f});
  mesh(child(s, "Dishes", jars, {0, 0, 0}), SalesMeshes::jars(3, 3, 0.4f), kit.props);
  trigger(d, {0.8f, 1.0f, 1.8f}, {-0.8f, 0.5f, 0});
  display.panelColor = panel(s, d, {-0.8f, 0, 0}, 0.6f, 1.5f, kPanel);
  display.normalColor = kPanel;
  display.playerColor = kPlayerPanel;
  display.fullColor = kFull;
  display.dropPoint.reset(&jars);
  display.renderer.reset(&counter);
  display.tile.reset(&floor);
  display.oven.reset(oven);
  display.gameStatus = w.gameStatus;
  display.frustum = w.frustum;
  display.signal.reset(
      &ShopSigns::hintMarker(s, d, {-0.8f, 0.03f, 0}, plat::Icon::kCookie, 0.5f, w.icons));
  display.panelText =
      ShopSigns::pill(s, d, "FullSign", {-0.8f, 1.25f, 0}, HudColors::kWarning, 52, w.facing);
  if (w.sounds) {
    display.cookieDisplaySend = &w.sounds->displaySend();
    display.sellSound = &w.sounds->sell();
  }
  static bakery::OvenProductSO spacing;  // the jars' pitch and the goods' layer height
  spacing.displayDiameter = 0.4f;
  spacing.height = 0.16f;
  display.product = &spacing;

  // The line of customers behind the counter; the front one faces the jars, the served ones
  // leave by the back of the floor.
  GameObject& q = child(s, "Queue", content, {0, 0, 0});
  const float front = ShopPlan::display.z;
  bakery::CustomerWay* line = way(s, q, "Customers",
                                  {{2.05f, 0, front - 3.0f},
                                   {2.05f, 0, front - 2.25f},
                                   {2.05f, 0, front - 1.5f},
                                   {2.05f, 0, front - 0.75f},
                                   {2.05f, 0, front},
                                   {2.15f, 0, front + 1.0f},
                                   {2.25f, 0, 3.6f}});
  auto& queue = q.addComponent<bakery::CustomerQueue>();
  queue.way.reset(line);
  queue.tile.reset(&floor);
  queue.customerTemplate = kit.customer;
  queue.cookieSequence = {3, 4, 2, 5, 3, 6, 4};

  // The register, its panel in front where the seller stands.
  GameObject& r = child(s, "Register", content, ShopPlan::cashRegister);
  mesh(child(s, "Till", r, {0.65f, 0, 0}), SalesMeshes::cashRegister(), kit.props);
  auto& reg = r.addComponent<bakery::Register>();
  trigger(r, {0.7f, 1.0f, 0.7f}, {0, 0.5f, 0});
  reg.panelColor = panel(s, r, {0, 0, 0}, 0.7f, 0.7f, kPanel);
  reg.normalColor = kPanel;
  reg.playerColor = kPlayerPanel;
  reg.tile.reset(&floor);
  reg.display.reset(&display);
  reg.gameStatus = w.gameStatus;
  reg.playerZoom = w.playerZoom;
  reg.packIsEmpty = w.packIsEmpty;
  reg.signal.reset(
      &ShopSigns::hintMarker(s, r, {0, 0.03f, 0}, plat::Icon::kCustomer, 0.5f, w.icons));
  bakery::TargetLocation& arrow = ShopSigns::arrow(s, r, {0, 1.2f, 0}, w.cameraRig, w.icons);
  plat::Weak<bakery::Register> regRef(reg);
  arrow.setStatusMethod([regRef] {
    bakery::Register* x = regRef.get();
    return x && x->isArrowActive();
  });
  plat::Weak<bakery::TargetLocation> arrowRef(arrow);
  reg.resetArrow = [arrowRef] {
    if (bakery::TargetLocation* a = arrowRef.get()) a->reset();
  };

  // The cash area: 2 x 3 stacks of up to 8 piles on a green mat.
  GameObject& c = child(s, "CashArea", content, ShopPlan::cashArea);
  mesh(c, SalesMeshes::cashMat(1.3f, 1.0f), kit.props);
  auto& areaTrigger = trigger(c, {1.3f, 1.2f, 1.0f}, {0, 0.6f, 0});
  auto& cash = c.addComponent<bakery::Cash>();
  GameObject& stacks = child(s, "Stacks", c, {-0.36f, 0.06f, -0.12f});
  cash.rows = 2;
  cash.columns = 3;
  cash.layers = 8;
  cash.billSize = {0.36f, 0.07f, 0.24f};
  cash.dropPoint.reset(&stacks);
  cash.collider.reset(&areaTrigger);
  cash.cashTemplate = kit.pile;
  cash.tile.reset(&floor);
  cash.gameStatus = w.gameStatus;
  cash.frustum = w.frustum;
  cash.rateOnFirstCash = bool(w.firstCashLetter);
  cash.openRating = w.firstCashLetter;
  cash.signal.reset(
      &ShopSigns::hintMarker(s, c, {0, 0.03f, -0.78f}, plat::Icon::kCash, 0.45f, w.icons));
  if (w.sounds) cash.collectCash = &w.sounds->collectCash();

  // The cashier: its post on the register's panel, a round through the cash area.
  GameObject& cm = child(s, "Cashiers", content, {0, 0, 0});
  const glm::vec3 post = ShopPlan::cashRegister;
  const glm::vec3 mat = ShopPlan::cashArea;
  bakery::CustomerWay* round = way(s, cm, "CashierRound",
                                   {post,
                                    {0.15f, 0, -0.45f},
                                    mat + glm::vec3(0.0f, 0, 0.15f),
                                    mat + glm::vec3(-0.1f, 0, -0.2f),
                                    {-0.5f, 0, mat.z - 0.65f}});
  auto& manager = cm.addComponent<bakery::CashierManager>();
  GameObject& cashierObj = s.instantiate(kit.cashier, &cm.transform());
  cashierObj.setActive(false);
  auto* cashier = cashierObj.getComponent<bakery::Cashier>();
  cashier->cash.reset(&cash);
  cashier->display.reset(&display);
  cashier->frustum = w.frustum;
  manager.cashier.reset(cashier);
  manager.way.reset(round);
  manager.tile.reset(&floor);
  manager.cashierName = w.cashierName;

  display.queue.reset(&queue);
  display.cashRegister.reset(&reg);
  display.cash.reset(&cash);
  display.cashier.reset(cashier);
  queue.cash.reset(&cash);
  queue.cashier.reset(cashier);
  queue.cashRegister.reset(&reg);

  if (oven) {
    plat::Weak<bakery::Display> dw(display);
    plat::Weak<bakery::CashierManager> mw(manager);
    oven->links.displayYaw = [dw](float yaw) {
      if (auto* x = dw.get()) x->setYAngle(yaw);
    };
    oven->links.enableCashier = [mw](bool on, int num) {
      if (auto* x = mw.get()) x->enable(on, num);
    };
  }
  if (w.worldMoved) {
    d.addComponent<bakery::GameEventFloatListener>(
        *w.worldMoved,
        bakery::GameAction<float>::bind(d, &bakery::Display::worldMoved, "Display", "worldMoved"));
    c.addComponent<bakery::GameEventFloatListener>(
        *w.worldMoved,
        bakery::GameAction<float>::bind(c, &bakery::Cash::worldMoved, "Cash", "worldMoved"));
  }

  shop.display = &display;
  shop.queue = &queue;
  shop.cashRegister = &reg;
  shop.cash = &cash;
  shop.cashiers = &manager;
  return shop;
}

}  // namespace content
