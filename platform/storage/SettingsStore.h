#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/storage/StorageLog.h"
#include "platform/storage/StoreStatus.h"

struct sqlite3;
struct sqlite3_stmt;

namespace plat {

struct SettingsStoreOptions {
  bool createIfMissing = true;
  // Only look: the file is never created, moved or written (commit() writes nothing).
  bool readOnly = false;
  // Refuse commits that would grow the file past this many pages (0: no limit).
  std::int64_t maxPages = 0;
  // While the file can only be read, how often a commit tries again to open it for writing.
  double reopenSeconds = 5.0;
};

// A persistent map from text keys to texts or integers. Reads and writes touch only memory;
// commit() writes every change made since the previous commit to the file in one transaction, so
// the file always holds the state of some commit, never half of one.
class SettingsStore {
 public:
  static constexpr const char* kFileName = "settings.sqlite3";

  enum class Kind { Missing, Text, Integer };
  using Options = SettingsStoreOptions;

  // A store that lives in memory only (tests, or running without a data folder).
  static std::unique_ptr<SettingsStore> inMemory(StorageLog log = {});
  // The store kept in `file`. Never fails: on trouble the status says why, and the store keeps
  // working from memory. A file that can be read but not written is played from; a damaged one is
  // moved aside and what still reads of it carried over into a fresh one.
  static std::unique_ptr<SettingsStore> open(const std::filesystem::path& file, StorageLog log = {},
                                             Options options = {});

  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  bool has(std::string_view key) const;
  Kind kind(std::string_view key) const;
  // A missing key, or one holding the other kind, reads as empty / 0.
  std::string getString(std::string_view key) const;
  std::int64_t getInt(std::string_view key) const;
  void setString(std::string_view key, std::string value);
  void setInt(std::string_view key, std::int64_t value);
  void remove(std::string_view key);
  void removeAll();
  // Every key, in byte order.
  std::vector<std::string> keys() const;

  bool hasChanges() const { return !dirty_.empty(); }
  // True when every change is on disk (or there is no disk). On failure the changes are kept and
  // go out with the next commit.
  bool commit();

  const StoreStatus& status() const { return status_; }
  bool persistent() const { return !file_.empty(); }
  const std::filesystem::path& file() const { return file_; }
  // Where a damaged file was moved, when that happened at open.
  const std::filesystem::path& movedAsideTo() const { return movedAside_; }

 private:
  using Value = std::variant<std::string, std::int64_t>;

  SettingsStore(std::filesystem::path file, StorageLog log);
  void openFile(const Options& options);
  // 0 on success, else an SQLite result code (or kNotOurs); *why gets the message. With an
  // empty `uri` the file is opened by its path.
  int tryOpen(int flags, const Options& options, std::string* why, const std::string& uri = {},
              bool loadValues = true);
  // Readable but not writable: opened read-only (immutable where even that needs writing).
  bool openReadOnly(const Options& options, std::string* why);
  void openToLook(const Options& options);
  void recoverDamaged(const Options& options, const std::string& damage);
  void retryWritable();
  // Says so (and copies the log aside) when SQLite is about to drop commits from a damaged log.
  void keepDamagedLog();
  int loadRows(std::string* why);
  void closeDb();
  bool moveAside();
  void setStatus(StoreStatus::Code code, std::string message);
  void markDirty(std::string_view key);

  std::filesystem::path file_;
  StorageLog log_;
  std::map<std::string, Value, std::less<>> values_;
  std::set<std::string, std::less<>> dirty_;
  StoreStatus status_;
  std::filesystem::path movedAside_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  bool readOnly_ = false;
  Options options_;
  std::int64_t nextReopen_ = 0;  // steady-clock milliseconds
  // Keys whose row in the file holds a value of another kind (a blob, a real): never written.
  std::set<std::string, std::less<>> foreign_;
  bool foreignSaid_ = false;
};

}  // namespace plat
