#pragma once

#include <deque>
#include <functional>

#include "game/records/AIShared.h"
#include "game/records/AIStatus.h"
#include "game/world/AwakeTile.h"

namespace bakery {

class BakeryTileStatus;
class WorldTile;

// What the world asks of the worker management: the owned workers, whom the world advances off
// screen, and the units standing on each loaded floor.
class IWorkerManagement {
 public:
  virtual ~IWorkerManagement() = default;
  // Loads the owned workers.
  virtual void load() = 0;
  // The owned workers in hire order. Hiring appends; a record keeps its address for the run.
  virtual std::deque<AIStatus>& ownedWorkers() = 0;
  // The values every worker's trip shares: the speeds loaded with the workers, the gem chance.
  virtual const AIShared& aiShared() const = 0;
  virtual void setGemProbability(float probability) = 0;
  // Saves the owned workers (their delivery ways changed off screen).
  virtual void saveWorkers() = 0;
  // The slot of a floor object, with the units that stand on it.
  virtual AwakeTile awakeTile(WorldTile& tile) = 0;
  // The slot's floor became floor `number`: its units follow.
  virtual void moveUnits(AwakeTile& slot, int number) = 0;
  // Tells the units of a slot that the world moved by dx.
  virtual void worldMoved(AwakeTile& slot, float dx) = 0;
  // Whether floor 0 has its first worker; until then floor 1 cannot be bought.
  virtual bool hasFirstWorker() const = 0;
  // Called once when the first worker is bought.
  virtual void onFirstWorker(std::function<void()> callback) = 0;
};

}  // namespace bakery
