/*
 * Reads and writes goal records by number, in the database or, when there is none or it is not to
 * be written, in a map that load() checks first.
 */
#include "game/progression/GoalStore.h"

#include "game/save/Database.h"
#include "game/save/VariableDataStorageTypeSO.h"

namespace bakery {

DataStorageType GoalStore::storage() const {
  // Without a storage type, records are saved.
  return storageType_ ? storageType_->value : DataStorageType::LoadAndSave;
}

Goal GoalStore::load(int ix) const {
  if (auto it = unsaved_.find(ix); it != unsaved_.end()) return it->second;
  if (!database_) return Goal{};
  return database_->loadWith<Goal>(storage(), kRecordName, ix);
}

void GoalStore::save(int ix, const Goal& goal) {
  if (database_ && storage() == DataStorageType::LoadAndSave) {
    database_->save(kRecordName, ix, goal);
    return;
  }
  unsaved_[ix] = goal;
}

}  // namespace bakery
