#pragma once

#include <functional>

namespace bakery {
class GameStatusSO;
struct WorldAssets;
}  // namespace bakery

namespace plat {
class Scene;
}

namespace content {

struct HudAssets;
struct WorldKit;

// Puts a shop on every floor of a level that has a world: display, customers, register, cash
// area and cashier, in place of the floor template's stand-in props. Call it while building the
// level, before the world is made, after the oven is on the floor template (the shop finds it).
struct SalesSetup {
  static void addTo(plat::Scene& scene, bakery::WorldAssets& assets, WorldKit& kit, HudAssets& hud,
                    bakery::GameStatusSO& gameStatus,
                    std::function<void(bool gold)> customerServed = {});
};

}  // namespace content
