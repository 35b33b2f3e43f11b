#pragma once

#include <glm/vec3.hpp>

namespace plat {
class Scene;
}

namespace bakery {
class BakeryTile;
class WorkersHut;
}  // namespace bakery

namespace app {

// What a player reads off a floor's workers' hut: whether it is bought, where to walk in, and
// the cheapest worker (a hire or an upgrade) its window would offer now.
class HutVisits {
 public:
  // The bought hut of `floor`, if it has one.
  static bakery::WorkersHut* hutOf(bakery::BakeryTile& floor);
  // The hut's tag while it is still for sale.
  static bool forSale(bakery::BakeryTile& floor);
  // The next hire and the cheapest upgrade on `floor`; negative when there is none (all four
  // hired, nobody to upgrade, or no worker manager in the scene).
  struct Offer {
    float hire = -1.0f;
    float upgrade = -1.0f;
  };
  static Offer offer(plat::Scene& scene, bakery::BakeryTile& floor);
  // Whether `coins` make a visit worth it: any hire, or an upgrade that leaves as much again.
  static bool worthIt(const Offer& offer, float coins);
  // Where the player stands to open the hut's window.
  static glm::vec3 doorstep(bakery::WorkersHut& hut);
};

}  // namespace app
