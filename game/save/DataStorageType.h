#pragma once

namespace bakery {

// Whether records are read from and written to the save. The numbers are part of the saved
// configuration.
enum class DataStorageType {
  LoadAndSave = 0,
  LoadOnly = 1,  // loaded, but every save is skipped
  Disabled = 2,  // every owner starts from its new-game defaults and nothing is written
};

}  // namespace bakery
