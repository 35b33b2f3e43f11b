#pragma once

#include <map>

#include "game/records/Goal.h"
#include "game/save/DataStorageType.h"

namespace bakery {

class Database;
class VariableDataStorageTypeSO;

// The "awg" record list. When the save is not written (LoadOnly, Disabled) this run's records
// are kept here, so goals still move on within the run.
class GoalStore {
 public:
  static constexpr const char* kRecordName = "awg";

  GoalStore(Database* database, const VariableDataStorageTypeSO* storageType)
      : database_(database), storageType_(storageType) {}

  // A record never written reads as a Goal of zeros.
  Goal load(int ix) const;
  void save(int ix, const Goal& goal);

 private:
  DataStorageType storage() const;
  Database* database_;
  const VariableDataStorageTypeSO* storageType_;
  std::map<int, Goal> unsaved_;
};

}  // namespace bakery
