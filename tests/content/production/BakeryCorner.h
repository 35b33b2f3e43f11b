#pragma once

#include <memory>

#include "content/production/CarryStackBuilder.h"
#include "content/units/BakerTemplate.h"
#include "content/units/UnitKit.h"
#include "game/core/Constants.h"
#include "game/production/Collector.h"
#include "game/units/Player.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shapes.h"
#include "tests/content/production/OvenFloor.h"

namespace content::testing {

// A floor of the bakery with its oven and the baker carrying a stack, on the real engine: the
// physics finds the goods, the baker walks on its own probes, the oven turns its pans.
struct BakeryCorner : OvenFloor {
  explicit BakeryCorner(plat::EngineOptions::Display display)
      : OvenFloor({.display = display, .height = 960}) {
    if (!engine.started()) return;
    plat::Scene& s = engine.scene();
    s.provide(units);  // the run's kit, which a run would provide
    cookie->color = plat::Color::fromRgbHex(0xC98B4B);
    cookie->accentColor = plat::Color::fromRgbHex(0x5A3520);
    profile.surfaceColor = plat::Color::fromRgbHex(0xF6E7C8);
    profile.evenItems = plat::Color::fromRgbHex(0xE9A1B7);
    profile.oddItems = plat::Color::fromRgbHex(0xA8D8EA);
    profile.progressBar = plat::Color::fromRgbHex(0x4CC36B);
    vars.collectorGrid.value = {1, 0.2f, 1};  // one tall tower
    vars.playerInitialCapacity.value = 12;
    vars.playerCapacityIncrement.value = 1;
    vars.maxFallDistance.value = 0.5f;
    // The floor: a cream slab on the ground layer.
    build([](plat::GameObject& floorObj) {
      plat::GameObject& slab = floorObj.scene().createObject("Slab", &floorObj.transform());
      slab.setLayer(bakery::Constants::layerGround);
      slab.transform().setLocalPosition({0, -0.5f, 0});
      plat::MeshBuilder b;
      b.setColor(plat::Color::fromRgbHex(0xF6E7C8));
      plat::Shapes::roundedBox(b, {8, 1, 8}, 0.3f, 3);
      slab.addComponent<plat::MeshRenderer>(b.build("slab"),
                                            plat::Material::lit(plat::Color::white(), "slab"));
      slab.addComponent<plat::BoxCollider>(glm::vec3(8, 1, 8));
    });

    // The baker, its stack in front of its hands.
    BakerLinks links;
    links.kit = &units;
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
  ~BakeryCorner() { engine.shutdown(); }  // while the kit the baker uses is still here
  void steps(int n) { engine.steps(n); }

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

  UnitKit units;
  bakery::Player* player = nullptr;
  bakery::Collector* stack = nullptr;
};

}  // namespace content::testing
