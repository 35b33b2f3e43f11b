#pragma once

#include <deque>
#include <vector>

#include "game/records/AIStatus.h"
#include "game/save/DataStorageType.h"

namespace bakery {

class Database;

// The owned workers in hire order, as the saved record "ai" keeps them. Records never move once
// made (a deque), so worker bodies and the simulation may hold on to them.
class OwnedWorkers {
 public:
  static constexpr const char* kFileName = "ai";

  void load(Database* database, DataStorageType storage);
  void save(Database* database, DataStorageType storage) const;

  AIStatus* find(int tile, int index);
  const AIStatus* find(int tile, int index) const;
  // The slot's worker one level up, or a new level-1 worker (delivering to the display).
  AIStatus& unlockOrUpgrade(int tile, int index);
  int ownedWorkersCount() const { return static_cast<int>(owned_.size()); }
  std::deque<AIStatus>& ownedWorkers() { return owned_; }
  const std::deque<AIStatus>& ownedWorkers() const { return owned_; }
  // The floor's workers, in hire order.
  std::vector<AIStatus*> tileWorkers(int tile);
  int tileWorkersCount(int tile) const;

 private:
  std::deque<AIStatus> owned_;
};

}  // namespace bakery
