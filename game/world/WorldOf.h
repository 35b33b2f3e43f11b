#pragma once

#include <deque>

#include "game/records/AIStatus.h"
#include "game/save/Database.h"
#include "game/world/IWorkerManagement.h"
#include "game/world/World.h"

namespace bakery {

// A world over one kind of floor record. Records are appended, never removed, and stay at one
// address for the whole run: floor objects keep pointers to theirs.
template <class T>
class WorldOf : public World {
 public:
  using World::World;

  int recordCount() const override { return static_cast<int>(tiles_.size()); }
  WorldTileStatus& tileRecord(int number) override {
    return tiles_.at(static_cast<size_t>(number));
  }
  T& record(int number) { return tiles_.at(static_cast<size_t>(number)); }
  const std::deque<T>& tiles() const { return tiles_; }

 protected:
  // Every owned worker without a live body advances, in hire order; then every floor record,
  // in floor order.
  void simulateStep(float deltaTime) override {
    for (AIStatus& ai : links_.workers->ownedWorkers())
      if (!ai.unit) simulate(deltaTime, ai);
    for (size_t n = 0; n < tiles_.size(); ++n)
      simulateTile(tiles_[n], deltaTime, static_cast<int>(n));
  }
  // One worker's step off screen.
  virtual void simulate(float /*deltaTime*/, AIStatus& /*ai*/) {}
  // One floor record's step.
  virtual void simulateTile(T& /*tile*/, float /*deltaTime*/, int /*number*/) {}

  void appendRecord(int number) override {
    T rec;
    if (Database* db = assets_.database) db->loadInto(kTileDatabase, number, rec);
    tiles_.push_back(std::move(rec));
  }

  std::deque<T> tiles_;
};

}  // namespace bakery
