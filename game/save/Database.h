#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "game/records/Record.h"
#include "game/save/DataStorageType.h"
#include "platform/base/Outcome.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/StorageLog.h"

namespace bakery {

// The save: records under "name[index]" as Base64 of GZip of their JSON, and beside each name a
// counter of the distinct indexes ever saved under it. The only code that touches the store.
class Database {
 public:
  enum class LoadOutcome {
    Loaded,   // decoded from the save
    Created,  // there was none: the defaults were saved
    Damaged,  // there was one that could not be decoded: defaults, and a copy of the text kept
  };

  // Checks on the way in that every counter is an integer that covers the entries saved under its
  // name and reaches no further than the highest of them; one that does not is rebuilt from the
  // entries, logged, and its old value kept under its backup key.
  explicit Database(plat::SettingsStore& store, plat::StorageLog log = {});

  static std::string entryKey(std::string_view name, int index);
  // Where an undecodable entry's text is kept: "gs[0].corrupt", then ".corrupt2" and on.
  static std::string backupKey(std::string_view entryKey, int n = 1);

  void save(std::string_view name, int index, const Record& record);

  template <class T>
  T load(std::string_view name, int index) {
    T record;
    loadInto(name, index, record);
    return record;
  }
  // Fills a default-constructed record from the save (see LoadOutcome).
  LoadOutcome loadInto(std::string_view name, int index, Record& record);

  int count(std::string_view name) const;

  // The owners' pattern under a storage policy: save only under LoadAndSave; load only when not
  // Disabled and something was saved under the name, else the defaults without touching the save.
  // A missing index is still created by the load, also under LoadOnly.
  bool saveWith(DataStorageType policy, std::string_view name, int index, const Record& record) {
    if (policy != DataStorageType::LoadAndSave) return false;
    save(name, index, record);
    return true;
  }
  template <class T>
  T loadWith(DataStorageType policy, std::string_view name, int index) {
    if (policy == DataStorageType::Disabled || count(name) == 0) return T{};
    return load<T>(name, index);
  }

  // JSON text to the stored text, and back.
  static std::string compress(std::string_view text);
  static plat::Outcome<std::string> decompress(std::string_view text);

  static std::string encode(const Record& record);
  // Decodes into `record`; on failure gives the reason and leaves the record unspecified.
  static plat::Outcome<void> decode(std::string_view text, Record& record);

  plat::SettingsStore& store() { return store_; }

 private:
  std::set<int> indexesIn(std::string_view name) const;
  void repairCounters();
  void repairCounter(const std::string& name, const std::set<int>& seen);
  // Copies `text` to the first free backup key of `key` (or finds it there); empty when all are
  // taken.
  std::string keepAside(const std::string& key, const std::string& text);
  void keepDamaged(const std::string& key, const std::string& text, const std::string& why);
  void say(const std::string& line) const {
    if (log_) log_(line);
  }

  plat::SettingsStore& store_;
  plat::StorageLog log_;
  // The indexes that hold an entry, by record name: a new index raises its counter only as far
  // as the entries reach, so filling a gap below the counter does not inflate it.
  std::map<std::string, std::set<int>, std::less<>> indexes_;
};

}  // namespace bakery
