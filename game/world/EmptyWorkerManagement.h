#pragma once

#include "game/world/IWorkerManagement.h"
#include "game/world/WorldTile.h"

namespace bakery {

// Stands in until workers can be hired: no workers, no units, and floor 1 is for sale at once.
class EmptyWorkerManagement final : public IWorkerManagement {
 public:
  void load() override {}
  void startSimulation(int, int) override {}
  void setGemProbability(float) override {}
  AwakeTile awakeTile(WorldTile& tile) override {
    AwakeTile slot;
    slot.tile.reset(&tile);
    return slot;
  }
  void moveUnits(AwakeTile&, int) override {}
  void worldMoved(AwakeTile&, float) override {}
  bool hasFirstWorker() const override { return true; }
  void onFirstWorker(std::function<void()>) override {}
  void simulate(float) override {}
};

}  // namespace bakery
