#pragma once

#include "game/world/IWorkerManagement.h"
#include "game/world/WorldTile.h"

namespace bakery {

// Stands in until workers can be hired: no workers, no units, and floor 1 is for sale at once.
class EmptyWorkerManagement final : public IWorkerManagement {
 public:
  void load() override {}
  std::deque<AIStatus>& ownedWorkers() override { return none_; }
  const AIShared& aiShared() const override { return shared_; }
  void setGemProbability(float probability) override { shared_.gemProbability = probability; }
  void saveWorkers() override {}
  AwakeTile awakeTile(WorldTile& tile) override {
    AwakeTile slot;
    slot.tile.reset(&tile);
    return slot;
  }
  void moveUnits(AwakeTile&, int) override {}
  void worldMoved(AwakeTile&, float) override {}
  bool hasFirstWorker() const override { return true; }
  void onFirstWorker(std::function<void()>) override {}

 private:
  std::deque<AIStatus> none_;
  AIShared shared_;
};

}  // namespace bakery
