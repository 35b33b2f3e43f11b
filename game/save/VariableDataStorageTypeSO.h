#pragma once

#include "game/save/DataStorageType.h"

namespace bakery {

// The one storage policy every record owner is handed.
class VariableDataStorageTypeSO {
 public:
  DataStorageType value = DataStorageType::LoadAndSave;

  bool saves() const { return value == DataStorageType::LoadAndSave; }
  bool loads() const { return value != DataStorageType::Disabled; }
};

}  // namespace bakery
