/*
 * Sends each record to the database when saving is on, else to a map in memory. load() looks in
 * that map first, so an entry there hides the database's record.
 */
#include "game/progression/JobStore.h"

#include "game/save/Database.h"
#include "game/save/VariableDataStorageTypeSO.h"

namespace bakery {

DataStorageType JobStore::storage() const {
  // Without a setting object, records are saved.
  return storageType_ ? storageType_->value : DataStorageType::LoadAndSave;
}

Job JobStore::load(int ix) const {
  if (auto it = unsaved_.find(ix); it != unsaved_.end()) return it->second;
  if (!database_) return Job{};
  return database_->loadWith<Job>(storage(), kRecordName, ix);
}

void JobStore::save(int ix, const Job& job) {
  if (database_ && storage() == DataStorageType::LoadAndSave) {
    database_->save(kRecordName, ix, job);
    return;
  }
  Job& kept = unsaved_[ix];
  kept = job;
  kept.tick = nullptr;  // a record holds no callbacks
}

}  // namespace bakery
