#include "platform/storage/SettingsSalvage.h"

#include <sqlite3.h>

#include <cstdio>
#include <limits>
#include <set>

namespace plat {
namespace {

constexpr int kMaxSkips = 256;  // bad stretches tried before the scan gives up
constexpr std::int64_t kMaxSkip = std::int64_t{1} << 32;  // rowids stepped over at once, at most
constexpr std::size_t kNamed = 10;                        // lost keys named in the summary

sqlite3* openForReading(const std::filesystem::path& file) {
  // Plainly first, so a log beside the file is read too; read-only folders need immutable.
  for (const char* parameters : {"mode=ro", "immutable=1"}) {
    sqlite3* db = nullptr;
    const std::string uri = sqliteUri(file, parameters);
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
            SQLITE_OK &&
        sqlite3_exec(db, "SELECT 1 FROM sqlite_schema LIMIT 1", nullptr, nullptr, nullptr) !=
            SQLITE_NOTADB) {
      return db;
    }
    sqlite3_close_v2(db);
  }
  return nullptr;
}

bool readValue(sqlite3_stmt* st, int column, SettingsSalvage::Value& out) {
  const int type = sqlite3_column_type(st, column);
  if (type == SQLITE_INTEGER) {
    out = static_cast<std::int64_t>(sqlite3_column_int64(st, column));
    return true;
  }
  if (type == SQLITE_TEXT) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
    out = std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(st, column)));
    return true;
  }
  return false;  // not ours: a fresh file goes without it
}

void scanByRowid(sqlite3* db, SettingsSalvage& s) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db,
                         "SELECT rowid, key, value FROM settings WHERE rowid > ?1 ORDER BY rowid",
                         -1, &st, nullptr) != SQLITE_OK) {
    s.lostUnnamed = true;
    sqlite3_finalize(st);
    return;
  }
  std::int64_t after = std::numeric_limits<std::int64_t>::min();
  std::int64_t skip = 1;
  for (int skips = 0; skips <= kMaxSkips;) {
    sqlite3_reset(st);
    sqlite3_bind_int64(st, 1, after);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
      after = sqlite3_column_int64(st, 0);
      skip = 1;
      const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
      SettingsSalvage::Value v;
      if (key && readValue(st, 2, v)) s.rows.emplace(key, std::move(v));
    }
    if (rc == SQLITE_DONE) break;
    // A bad page: step over a growing stretch of rowids and try again.
    s.lostUnnamed = true;
    ++skips;
    if (after > std::numeric_limits<std::int64_t>::max() - skip) break;
    after = after == std::numeric_limits<std::int64_t>::min() ? skip : after + skip;
    if (skip < kMaxSkip) skip *= 2;
  }
  sqlite3_finalize(st);
}

std::set<std::string> keysFromIndex(sqlite3* db) {
  std::set<std::string> keys;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key FROM settings INDEXED BY sqlite_autoindex_settings_1", -1,
                         &st, nullptr) == SQLITE_OK) {
    while (sqlite3_step(st) == SQLITE_ROW) {
      if (const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0)))
        keys.emplace(key);
    }
  }
  sqlite3_finalize(st);
  return keys;
}

void readKeys(sqlite3* db, const std::set<std::string>& keys, SettingsSalvage& s) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?1", -1, &st, nullptr) !=
      SQLITE_OK) {
    sqlite3_finalize(st);
    for (const auto& key : keys)
      if (!s.rows.count(key)) s.lostKeys.push_back(key);
    return;
  }
  for (const auto& key : keys) {
    if (s.rows.count(key)) continue;
    sqlite3_reset(st);
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    SettingsSalvage::Value v;
    if (sqlite3_step(st) == SQLITE_ROW && readValue(st, 0, v))
      s.rows.emplace(key, std::move(v));
    else
      s.lostKeys.push_back(key);
  }
  sqlite3_finalize(st);
}

}  // namespace

std::string sqliteUri(const std::filesystem::path& file, const char* parameters) {
  std::string uri = "file:";
  for (const unsigned char c : file.string()) {
    if (c == '%' || c == '?' || c == '#' || c < 0x21 || c >= 0x7F) {
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      uri += hex;
    } else {
      uri += static_cast<char>(c);
    }
  }
  uri += '?';
  uri += parameters;
  return uri;
}

SettingsSalvage SettingsSalvage::from(const std::filesystem::path& file) {
  SettingsSalvage s;
  sqlite3* db = openForReading(file);
  if (!db) {
    s.lostUnnamed = true;
    return s;
  }
  scanByRowid(db, s);
  readKeys(db, keysFromIndex(db), s);
  sqlite3_close_v2(db);
  return s;
}

std::string SettingsSalvage::summary() const {
  std::string text = "salvaged " + std::to_string(rows.size()) + " of its entries";
  if (lostKeys.empty() && !lostUnnamed) return text + ", lost none";
  text += "; lost: ";
  for (std::size_t i = 0; i < lostKeys.size() && i < kNamed; ++i) {
    if (i > 0) text += ", ";
    text += lostKeys[i];
  }
  if (lostKeys.size() > kNamed)
    text += " and " + std::to_string(lostKeys.size() - kNamed) + " more";
  if (lostUnnamed) text += std::string(lostKeys.empty() ? "" : "; and ") + "what could not be read";
  return text;
}

}  // namespace plat
