#pragma once

#include <array>
#include <functional>

#include <glm/vec3.hpp>

namespace plat {
class GameObject;
class Scene;
}  // namespace plat

namespace bakery {
class BakeryTile;
class PlotSubtile;
}  // namespace bakery

namespace content {

struct WorldKit;

// The working places of a floor. Each has a spot on the floor's plan; the floor template puts a
// simple stand-in prop there unless a builder is registered for it.
enum class Station {
  Oven,      // the oven with its pans and the stack of used pans
  Display,   // where goods are put out for the customers
  Register,  // where the seller stands and the customers queue
  CashArea,  // where the piles of cash wait
};
constexpr int kStationCount = 4;

// Where the shop's stations stand on every floor, in the floor's own space. The baker starts a
// run at the origin and picks up within 0.7 of it: each station's trigger keeps clear of that
// circle, so a new run touches nothing (no sale starts, no panel lights) until the player moves.
struct ShopPlan {
  // The counter; its carriers' side (where goods are put in) is 0.8 to its left, 0.8 deep.
  static constexpr glm::vec3 display{1.3f, 0.0f, 1.7f};
  // Where the seller stands; the till is beside it on the right.
  static constexpr glm::vec3 cashRegister{0.95f, 0.0f, -1.05f};
  static constexpr glm::vec3 cashArea{-1.45f, 0.0f, -0.8f};
};

// Where a station goes on one floor object, handed to its builder once, when the floor template
// makes that object. `spot` is an empty object under the floor's content (shown once the floor
// is bought, hidden before), placed and turned for the station: build at its origin, the front
// toward its -z. The floor's onboarding targets (BakeryTile::oven, ::display) point at the spot.
struct StationSite {
  plat::Scene& scene;
  bakery::BakeryTile& floor;
  plat::GameObject& spot;
  const WorldKit& kit;
};

// Where a bought area of a floor (the workers' hut) is built: its root at its place on the floor
// and the content shown once it is bought (the floor template adds the plot and the tag).
struct AreaSite {
  plat::Scene& scene;
  bakery::BakeryTile& floor;
  plat::GameObject& root;
  plat::GameObject& content;
  const WorldKit& kit;
};
// Adds the area's own component to site.root and builds its content; returns the component.
using AreaBuilder = std::function<bakery::PlotSubtile&(const AreaSite&)>;

// The builders of the run, one per station. Register them on the run's WorldKit before the
// level makes its world (while building the level): every floor object made afterwards calls
// them. A builder is called for each of the three floor objects, never again on recycling:
// what it makes registers with the floor (RegisterRecycler/RegisterActivator) to follow it.
class FloorStations {
 public:
  using Builder = std::function<void(const StationSite&)>;

  // Replaces the stand-in of `station` (and any builder set before).
  void set(Station station, Builder builder) { builders_[index(station)] = std::move(builder); }
  bool has(Station station) const { return static_cast<bool>(builders_[index(station)]); }
  // Builds `station` at `site` and returns true, or returns false when no builder is set.
  bool build(Station station, const StationSite& site) const {
    const Builder& b = builders_[index(station)];
    if (!b) return false;
    b(site);
    return true;
  }

 private:
  static size_t index(Station s) { return static_cast<size_t>(s); }
  std::array<Builder, kStationCount> builders_;
};

}  // namespace content
