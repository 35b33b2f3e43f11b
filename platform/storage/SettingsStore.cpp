#include "platform/storage/SettingsStore.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <system_error>

#include "platform/storage/SettingsSalvage.h"
#include "platform/storage/WalCheck.h"

namespace plat {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " value"  // no declared type: texts and integers are kept exactly as given
    ")";

std::string errorText(sqlite3* db, int rc) {
  std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  return text + " (code " + std::to_string(rc) + ")";
}

// Not an SQLite result code: a sound database of somebody else's.
constexpr int kNotOurs = 0x10000;

std::int64_t steadyMillis() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

bool isDamage(int rc) {
  const int primary = rc & 0xFF;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// The suffix that names a moved-aside file: when it was found damaged.
std::string stamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::inMemory(StorageLog log) {
  return std::unique_ptr<SettingsStore>(new SettingsStore({}, std::move(log)));
}

std::unique_ptr<SettingsStore> SettingsStore::open(const std::filesystem::path& file,
                                                   StorageLog log, Options options) {
  std::unique_ptr<SettingsStore> store(new SettingsStore(file, std::move(log)));
  store->openFile(options);
  return store;
}

SettingsStore::SettingsStore(std::filesystem::path file, StorageLog log)
    : file_(std::move(file)), log_(std::move(log)) {}

SettingsStore::~SettingsStore() {
  if (hasChanges()) commit();
  closeDb();
}

void SettingsStore::openFile(const Options& options) {
  options_ = options;
  if (options.readOnly) {
    openToLook(options);
    return;
  }
  keepDamagedLog();
  std::string why;
  const int create = options.createIfMissing ? SQLITE_OPEN_CREATE : 0;
  int rc = tryOpen(SQLITE_OPEN_READWRITE | create, options, &why);
  if (rc == SQLITE_OK) return;

  if (rc == kNotOurs) {
    closeDb();
    values_.clear();
    setStatus(StoreStatus::Code::NotOurs,
              "settings file " + file_.string() + " is not this game's (" + why +
                  "); it is left untouched, and changes stay in memory");
    return;
  }
  if (isDamage(rc)) {
    recoverDamaged(options, why);
    return;
  }

  // Not writable here (read-only folder or mount, full disk, locked): play from what is there.
  closeDb();
  std::string readWhy;
  if (std::filesystem::exists(file_) && openReadOnly(options, &readWhy)) {
    setStatus(StoreStatus::Code::Unavailable,
              "settings file " + file_.string() + " cannot be written (" + why +
                  "); playing from it, but progress will not be kept until its folder can be "
                  "written");
    nextReopen_ = steadyMillis() + static_cast<std::int64_t>(options.reopenSeconds * 1000.0);
    return;
  }
  closeDb();
  values_.clear();
  setStatus(StoreStatus::Code::Unavailable, "cannot open settings file " + file_.string() + ": " +
                                                why + "; changes stay in memory");
}

void SettingsStore::keepDamagedLog() {
  std::filesystem::path wal = file_;
  wal += "-wal";
  const auto dropped = WalCheck::droppedCommits(wal);
  if (!dropped) return;
  // SQLite replays the log up to the damage on opening and then starts it afresh: only a copy
  // taken now keeps what it held.
  std::filesystem::path copy = wal;
  copy += ".damaged-" + stamp();
  std::error_code ec;
  std::filesystem::copy_file(wal, copy, std::filesystem::copy_options::skip_existing, ec);
  if (log_) {
    log_("settings file " + file_.string() + ": its write-ahead log is damaged (" + *dropped +
         "); the save goes back to its last sound commit" +
         (ec ? std::string() : "; the log is kept in " + copy.string()));
  }
}

bool SettingsStore::openReadOnly(const Options& options, std::string* why) {
  // Plainly first, so a log left beside the file is read too. A read-only folder has no room for
  // SQLite's side files: then the file alone, as it is.
  if (tryOpen(SQLITE_OPEN_READONLY, options, why) == SQLITE_OK) {
    readOnly_ = true;
    return true;
  }
  closeDb();
  if (tryOpen(SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, options, why,
              sqliteUri(file_, "immutable=1")) == SQLITE_OK) {
    readOnly_ = true;
    return true;
  }
  closeDb();
  return false;
}

void SettingsStore::openToLook(const Options& options) {
  std::string why;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file_, ec)) {
    setStatus(StoreStatus::Code::Unavailable, "no settings file at " + file_.string());
    return;
  }
  // Without a log beside it the file alone is the whole save: read it as it is, so that not even
  // SQLite's side files appear. With one (a game is running, or was stopped) the log is read too.
  std::filesystem::path wal = file_;
  wal += "-wal";
  const bool logBeside = std::filesystem::exists(wal, ec);
  const std::string immutable = sqliteUri(file_, "immutable=1");
  int rc = logBeside ? tryOpen(SQLITE_OPEN_READONLY, options, &why)
                     : tryOpen(SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, options, &why, immutable);
  if (rc != SQLITE_OK && rc != kNotOurs && !isDamage(rc) && logBeside) {
    closeDb();
    rc = tryOpen(SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, options, &why, immutable);
  }
  if (rc == SQLITE_OK) {
    readOnly_ = true;
    return;
  }
  closeDb();
  values_.clear();
  if (rc == kNotOurs) {
    setStatus(StoreStatus::Code::NotOurs,
              "settings file " + file_.string() + " is not this game's (" + why + ")");
  } else if (isDamage(rc)) {
    setStatus(StoreStatus::Code::Damaged, "settings file " + file_.string() + " is damaged (" +
                                              why + "); it was left as it is");
  } else {
    setStatus(StoreStatus::Code::Unavailable,
              "cannot read settings file " + file_.string() + ": " + why);
  }
}

void SettingsStore::recoverDamaged(const Options& options, const std::string& damage) {
  closeDb();
  if (!moveAside()) {
    setStatus(StoreStatus::Code::Unavailable,
              "settings file " + file_.string() + " is damaged (" + damage +
                  ") and could not be moved aside; changes stay in memory");
    values_.clear();
    return;
  }
  // Before starting fresh, everything of the old file that still reads.
  const SettingsSalvage salvage = SettingsSalvage::from(movedAside_);
  std::string why;
  if (tryOpen(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, options, &why) != SQLITE_OK) {
    closeDb();
    values_.clear();
    setStatus(StoreStatus::Code::Unavailable,
              "settings file " + file_.string() + " was damaged (" + damage + "); moved aside to " +
                  movedAside_.string() + ", and a fresh one cannot be started: " + why +
                  "; changes stay in memory");
    return;
  }
  for (const auto& [key, value] : salvage.rows) {
    values_.insert_or_assign(key, value);
    markDirty(key);
  }
  setStatus(StoreStatus::Code::Recovered, "settings file " + file_.string() + " was damaged (" +
                                              damage + "); moved aside to " + movedAside_.string() +
                                              "; " + salvage.summary() + "; going on from those");
  commit();
}

void SettingsStore::retryWritable() {
  const std::int64_t now = steadyMillis();
  if (now < nextReopen_) return;
  nextReopen_ = now + static_cast<std::int64_t>(options_.reopenSeconds * 1000.0);
  closeDb();
  std::string why;
  // The values in memory are the game's; the file's rows are older.
  if (tryOpen(SQLITE_OPEN_READWRITE, options_, &why, {}, false) == SQLITE_OK) return;
  closeDb();
  readOnly_ = true;  // everything was read at the start; nothing more is needed from the file
}

int SettingsStore::tryOpen(int flags, const Options& options, std::string* why,
                           const std::string& uri, bool loadValues) {
  int rc = sqlite3_open_v2(uri.empty() ? file_.c_str() : uri.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    *why = errorText(db_, rc);
    return rc;
  }
  sqlite3_extended_result_codes(db_, 1);
  // A second process (the save tool) may hold the lock for a moment.
  sqlite3_busy_timeout(db_, 2000);
  auto exec = [&](const std::string& sql) {
    char* msg = nullptr;
    const int r = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &msg);
    if (r != SQLITE_OK) {
      *why = msg ? msg : sqlite3_errstr(r);
      *why += " (code " + std::to_string(r) + ")";
    }
    sqlite3_free(msg);
    return r;
  };
  const bool writable = (flags & SQLITE_OPEN_READWRITE) != 0;
  // Whose file is it? Ours has our table or no table yet. Asked before anything is written, so a
  // file of another program is left exactly as it was (turning on WAL alone rewrites its header).
  {
    sqlite3_stmt* tables = nullptr;
    rc = sqlite3_prepare_v2(db_,
                            "SELECT count(*), count(CASE WHEN name = 'settings' THEN 1 END) "
                            "FROM sqlite_schema WHERE type = 'table'",
                            -1, &tables, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(tables);
    const bool asked = rc == SQLITE_ROW;
    const int all = asked ? sqlite3_column_int(tables, 0) : 0;
    const int ours = asked ? sqlite3_column_int(tables, 1) : 0;
    sqlite3_finalize(tables);
    if (!asked) {
      *why = errorText(db_, rc);
      return rc;
    }
    if (all > 0 && ours == 0) {
      *why = "it has tables, but no settings table";
      return kNotOurs;
    }
    if (ours > 0) {
      sqlite3_stmt* shape = nullptr;
      rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM settings LIMIT 0", -1, &shape, nullptr);
      sqlite3_finalize(shape);
      if (rc != SQLITE_OK) {
        if (isDamage(rc)) {
          *why = errorText(db_, rc);
          return rc;
        }
        *why = "its settings table has no key and value columns";
        return kNotOurs;
      }
    }
  }
  if (writable) {
    // WAL: a commit appends to the log and is applied atomically, so a crash mid-commit leaves the
    // previous state. NORMAL: the log is synced at checkpoints, not at every commit; a crash of
    // the game loses nothing committed, a power cut may lose the last commits but never corrupts
    // the file. FULL would sync on every frame that saved something, which phones pay for in
    // latency and flash wear.
    if ((rc = exec("PRAGMA journal_mode=WAL")) != SQLITE_OK) return rc;
    if ((rc = exec("PRAGMA synchronous=NORMAL")) != SQLITE_OK) return rc;
    if (options.maxPages > 0 &&
        (rc = exec("PRAGMA max_page_count=" + std::to_string(options.maxPages))) != SQLITE_OK) {
      return rc;
    }
    if ((rc = exec(kSchema)) != SQLITE_OK) return rc;
  }
  // A file that opens can still be damaged inside; find out now rather than on a later commit.
  sqlite3_stmt* check = nullptr;
  rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(check);
    if (rc == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
      rc = text && std::string_view(text) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
      if (rc != SQLITE_OK) *why = std::string("integrity check: ") + (text ? text : "failed");
    } else {
      *why = errorText(db_, rc);
    }
  } else {
    *why = errorText(db_, rc);
  }
  sqlite3_finalize(check);
  if (rc != SQLITE_OK) return rc;

  if (loadValues && (rc = loadRows(why)) != SQLITE_OK) return rc;
  if (writable) {
    const char* upsert =
        "INSERT INTO settings(key, value) VALUES(?1, ?2) "
        "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
    if ((rc = sqlite3_prepare_v2(db_, upsert, -1, &upsert_, nullptr)) != SQLITE_OK ||
        (rc = sqlite3_prepare_v2(db_, "DELETE FROM settings WHERE key = ?1", -1, &erase_,
                                 nullptr)) != SQLITE_OK) {
      *why = errorText(db_, rc);
      return rc;
    }
  }
  return SQLITE_OK;
}

int SettingsStore::loadRows(std::string* why) {
  sqlite3_stmt* select = nullptr;
  int rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM settings", -1, &select, nullptr);
  if (rc != SQLITE_OK) {
    *why = "not a settings file: " + errorText(db_, rc);
    sqlite3_finalize(select);
    return rc;
  }
  values_.clear();
  foreign_.clear();
  int skipped = 0;
  while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    const int type = sqlite3_column_type(select, 1);
    if (key == nullptr || (type != SQLITE_TEXT && type != SQLITE_INTEGER)) {
      ++skipped;  // not ours to interpret; it stays in the file untouched
      if (key) foreign_.emplace(key);
      continue;
    }
    if (type == SQLITE_INTEGER) {
      values_.emplace(key, static_cast<std::int64_t>(sqlite3_column_int64(select, 1)));
    } else {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
      const int bytes = sqlite3_column_bytes(select, 1);
      values_.emplace(key, std::string(text, static_cast<std::size_t>(bytes)));
    }
  }
  sqlite3_finalize(select);
  if (rc != SQLITE_DONE) {
    *why = errorText(db_, rc);
    values_.clear();
    return rc;
  }
  if (skipped > 0 && log_) {
    log_("settings: ignored " + std::to_string(skipped) +
         " row(s) that are neither text nor integer");
  }
  return SQLITE_OK;
}

void SettingsStore::closeDb() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(erase_);
  upsert_ = erase_ = nullptr;
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
  readOnly_ = false;
}

bool SettingsStore::moveAside() {
  std::filesystem::path target;
  for (int n = 0; n < 100; ++n) {
    std::string name = file_.filename().string();
    name.append(".damaged-").append(stamp());
    if (n > 0) name.append("-").append(std::to_string(n));
    target = file_.parent_path() / name;
    std::error_code ec;
    if (!std::filesystem::exists(target, ec)) break;
  }
  std::error_code ec;
  std::filesystem::rename(file_, target, ec);
  if (ec) return false;
  // The log and index files belong to the damaged file; they go with it.
  for (const char* side : {"-wal", "-shm"}) {
    std::filesystem::path from = file_;
    from += side;
    std::filesystem::path to = target;
    to += side;
    std::error_code sideEc;
    if (std::filesystem::exists(from, sideEc)) std::filesystem::rename(from, to, sideEc);
  }
  movedAside_ = target;
  return true;
}

void SettingsStore::setStatus(StoreStatus::Code code, std::string message) {
  if (status_.code == code && status_.message == message) return;
  status_.code = code;
  status_.message = std::move(message);
  if (log_ && !status_.message.empty()) log_(status_.message);
}

bool SettingsStore::has(std::string_view key) const {
  return values_.find(key) != values_.end();
}

SettingsStore::Kind SettingsStore::kind(std::string_view key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return Kind::Missing;
  return std::holds_alternative<std::string>(it->second) ? Kind::Text : Kind::Integer;
}

std::string SettingsStore::getString(std::string_view key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return {};
  const auto* text = std::get_if<std::string>(&it->second);
  return text ? *text : std::string();
}

std::int64_t SettingsStore::getInt(std::string_view key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return 0;
  const auto* number = std::get_if<std::int64_t>(&it->second);
  return number ? *number : 0;
}

void SettingsStore::markDirty(std::string_view key) {
  if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

void SettingsStore::setString(std::string_view key, std::string value) {
  const auto it = values_.find(key);
  if (it != values_.end()) {
    if (const auto* old = std::get_if<std::string>(&it->second); old && *old == value) return;
    it->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  markDirty(key);
}

void SettingsStore::setInt(std::string_view key, std::int64_t value) {
  const auto it = values_.find(key);
  if (it != values_.end()) {
    if (const auto* old = std::get_if<std::int64_t>(&it->second); old && *old == value) return;
    it->second = value;
  } else {
    values_.emplace(std::string(key), value);
  }
  markDirty(key);
}

void SettingsStore::remove(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  markDirty(key);
}

void SettingsStore::removeAll() {
  for (const auto& [key, value] : values_) markDirty(key);
  values_.clear();
}

std::vector<std::string> SettingsStore::keys() const {
  std::vector<std::string> out;
  out.reserve(values_.size());
  for (const auto& [key, value] : values_) out.push_back(key);
  return out;
}

bool SettingsStore::commit() {
  if (dirty_.empty()) return status_.writable() || !persistent();
  if (!persistent()) {
    dirty_.clear();
    return true;
  }
  if (readOnly_ && !options_.readOnly) retryWritable();
  if (db_ == nullptr || readOnly_) return false;  // already reported when the file was opened

  int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  auto bindKey = [](sqlite3_stmt* st, const std::string& key) {
    return sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  };
  for (auto it = dirty_.begin(); rc == SQLITE_OK && it != dirty_.end(); ++it) {
    if (foreign_.count(*it)) {
      // The row is not the game's to overwrite; the value lives on in memory only.
      if (!foreignSaid_ && log_) {
        log_("settings: " + *it + " holds a value of another kind in " + file_.string() +
             "; it is left alone, and the game's value for it is not saved");
      }
      foreignSaid_ = true;
      continue;
    }
    const auto found = values_.find(*it);
    sqlite3_stmt* st = found == values_.end() ? erase_ : upsert_;
    rc = bindKey(st, *it);
    if (rc == SQLITE_OK && found != values_.end()) {
      if (const auto* text = std::get_if<std::string>(&found->second)) {
        rc = sqlite3_bind_text(st, 2, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
      } else {
        rc = sqlite3_bind_int64(st, 2, std::get<std::int64_t>(found->second));
      }
    }
    if (rc == SQLITE_OK) {
      rc = sqlite3_step(st);
      if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
  }
  if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    const std::string why = errorText(db_, rc);
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    const bool full = (rc & 0xFF) == SQLITE_FULL;
    setStatus(
        full ? StoreStatus::Code::DiskFull : StoreStatus::Code::WriteFailed,
        "settings not saved to " + file_.string() + ": " + why + "; changes are kept and retried");
    return false;
  }
  dirty_.clear();
  if (!status_.writable())
    setStatus(StoreStatus::Code::Ok, "settings saved to " + file_.string() + " again");
  return true;
}

}  // namespace plat
