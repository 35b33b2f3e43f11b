#pragma once

#include <array>
#include <functional>

namespace plat {
class GameObject;
class Scene;
}  // namespace plat

namespace bakery {
class BakeryTile;
}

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
