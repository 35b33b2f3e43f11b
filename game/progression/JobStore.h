#pragma once

#include <map>

#include "game/records/Job.h"
#include "game/save/DataStorageType.h"

namespace bakery {

class Database;
class VariableDataStorageTypeSO;

// The "jls" record list. Saved and read back from the save when it is written; when it is not
// (storage LoadOnly or Disabled) what this run wrote is kept here and read back instead, so
// orders, claims and batches still move on within the run.
class JobStore {
 public:
  static constexpr const char* kRecordName = "jls";

  JobStore(Database* database, const VariableDataStorageTypeSO* storageType)
      : database_(database), storageType_(storageType) {}

  // A record never written reads as a Job of zeros.
  Job load(int ix) const;
  void save(int ix, const Job& job);
  DataStorageType storage() const;

 private:
  Database* database_;
  const VariableDataStorageTypeSO* storageType_;
  std::map<int, Job> unsaved_;
};

}  // namespace bakery
