#pragma once

namespace plat {
class GameObject;
class Scene;
}  // namespace plat

namespace bakery {
class WayManager;
}

namespace content {

// The workers' ways on a bakery floor, in the floor's own space: the enter way from the hut, four
// work loops over the pans, the sell ways to the display and to the cookie monster, and the two
// spots where workers rest (the customers' line and the cashier's round belong to the shop).
// Hang them under the floor's root so they move with it.
struct FloorWays {
  static bakery::WayManager& addTo(plat::Scene& scene, plat::GameObject& floorRoot);
};

}  // namespace content
