#include "content/sales/SalesSetup.h"

#include <array>

#include "content/hud/HudAssets.h"
#include "content/hud/WorldWindows.h"
#include "content/sales/SalesKit.h"
#include "content/sales/ShopBuilder.h"
#include "content/units/UnitKit.h"
#include "content/world/FloorStations.h"
#include "content/world/WorldKit.h"
#include "game/production/Display.h"
#include "game/services/GameSounds.h"
#include "game/units/Player.h"
#include "game/world/BakeryTile.h"
#include "game/world/World.h"
#include "game/world/WorldAssets.h"
#include "platform/base/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UiResources.h"
#include "platform/ui/UiSystem.h"

namespace content {
namespace {

std::string cashierName(int floor) {
  static constexpr std::array<const char*, 8> kNames{"Lily", "Tom", "Mia",  "Leo",
                                                     "Ava",  "Sam", "Nora", "Ben"};
  return kNames[static_cast<size_t>(floor) % kNames.size()];
}

}  // namespace

void SalesSetup::addTo(plat::Scene& s, bakery::WorldAssets& a, WorldKit& kit, HudAssets& hud,
                       bakery::GameStatusSO& gameStatus,
                       std::function<void(bool gold)> customerServed) {
  if (!a.tileTemplate.valid()) return;
  SalesKit& sales = SalesKit::of(s);
  sales.cashPolicy.gameStatus = &gameStatus;
  sales.cashPolicy.random = &s.require<plat::Random>("the shop setup");
  sales.cashPolicy.messagePoolA = &hud.messagePool;
  sales.sendCash = hud.sounds ? &hud.sounds->cash() : nullptr;
  UnitKit& units = UnitKit::of(s);
  ShopWiring w;
  w.sounds = hud.sounds.get();
  w.packIsEmpty = &units.packIsEmpty;
  w.cameraRig = &units.cameraRig;
  w.facing = {&units.uiCameraReady, &units.uiCamera};
  w.icons = &s.require<plat::UiSystem>("the shop setup").resources().icons();
  w.kit = &sales;
  w.gameStatus = &gameStatus;
  w.frustum = &units.frustum;
  w.worldMoved = &kit.signals.worldMoved;
  w.cashierName = cashierName;
  w.customerServed = std::move(customerServed);
  if (WorldWindows* windows = hud.windows.get())
    w.firstCashLetter = [windows] { windows->openLetter(-1); };
  bakery::VariableRefSO<bakery::World>* world = &kit.variables.world;
  w.playerZoom = [world](bool on) {
    if (bakery::World* wo = world->value.get())
      if (plat::GameObject* p = wo->currentPlayer())
        if (auto* player = p->getComponent<bakery::Player>()) player->zoomOutAt(on);
  };
  // The shop brings its own display, register and cash area: no stand-ins at those stations.
  for (Station station : {Station::Display, Station::Register, Station::CashArea})
    kit.stations.set(station, [](const StationSite&) {});
  a.tileTemplate = plat::Template(
      a.tileTemplate.name(), [floor = a.tileTemplate, w](plat::Scene& sc) -> plat::GameObject& {
        plat::GameObject& root = floor.build(sc);
        auto* tile = root.getComponent<bakery::BakeryTile>();
        plat::GameObject* content = tile ? tile->content.get() : nullptr;
        if (!content) return root;
        const Shop shop = ShopBuilder::build(sc, *tile, *content, w);
        tile->display.reset(&shop.display->gameObject());
        return root;
      });
}

}  // namespace content
