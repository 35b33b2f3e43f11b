#include "game/workers/OwnedWorkers.h"

#include "game/records/WorkerManager.h"
#include "game/save/Database.h"

namespace bakery {

void OwnedWorkers::load(Database* database, DataStorageType storage) {
  owned_.clear();
  if (!database || storage == DataStorageType::Disabled || database->count(kFileName) == 0) return;
  WorkerManager record;
  database->loadInto(kFileName, 0, record);
  owned_.assign(record.workers.begin(), record.workers.end());
}

void OwnedWorkers::save(Database* database, DataStorageType storage) const {
  if (!database || storage != DataStorageType::LoadAndSave) return;
  WorkerManager record;
  record.workers.assign(owned_.begin(), owned_.end());
  database->save(kFileName, 0, record);
}

AIStatus* OwnedWorkers::find(int tile, int index) {
  for (AIStatus& w : owned_)
    if (w.tile == tile && w.index == index) return &w;
  return nullptr;
}

const AIStatus* OwnedWorkers::find(int tile, int index) const {
  for (const AIStatus& w : owned_)
    if (w.tile == tile && w.index == index) return &w;
  return nullptr;
}

AIStatus& OwnedWorkers::unlockOrUpgrade(int tile, int index) {
  if (AIStatus* w = find(tile, index)) {
    w->level += 1;
    return *w;
  }
  AIStatus& w = owned_.emplace_back();
  w.tile = tile;
  w.index = index;
  w.level = 1;
  w.deliverWay = 0;
  return w;
}

std::vector<AIStatus*> OwnedWorkers::tileWorkers(int tile) {
  std::vector<AIStatus*> out;
  for (AIStatus& w : owned_)
    if (w.tile == tile) out.push_back(&w);
  return out;
}

int OwnedWorkers::tileWorkersCount(int tile) const {
  int n = 0;
  for (const AIStatus& w : owned_) n += w.tile == tile ? 1 : 0;
  return n;
}

}  // namespace bakery
