#pragma once

namespace plat {
class GameObject;
class Scene;
}  // namespace plat

namespace bakery {
class WayManager;
}

namespace content {

// The ways of a bakery floor, in the floor's own space: the workers' enter way from the left
// bridge, their work loop between the pans and the display, the sell way past the register, and
// the customers' "Customers" and the cashier's "Cashier" ways beside them. Hang them under the
// floor's root so they move with it.
struct FloorWays {
  static bakery::WayManager& addTo(plat::Scene& scene, plat::GameObject& floorRoot);
};

}  // namespace content
