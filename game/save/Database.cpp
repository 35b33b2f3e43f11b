#include "game/save/Database.h"

#include <algorithm>
#include <limits>

#include "game/records/RecordJson.h"
#include "game/records/RecordRegistry.h"
#include "game/save/DatabaseJson.h"
#include "platform/storage/Base64.h"
#include "platform/storage/Gzip.h"

namespace bakery {
namespace {

// Far more than any record; a bound so a hostile entry cannot inflate without limit.
constexpr std::size_t kMaxRecordBytes = 4u << 20;
constexpr int kMaxBackups = 16;

}  // namespace

namespace {

void restore(Record& record, const std::string& text) {
  std::size_t found = 0;
  if (!record.readText(text, found)) readJson(record, plat::parseJson(text).value());
}

}  // namespace

Database::Database(plat::SettingsStore& store, plat::StorageLog log)
    : store_(store), log_(std::move(log)) {
  repairCounters();
}

std::set<int> Database::indexesIn(std::string_view name) const {
  std::set<int> seen;
  for (const auto& key : store_.keys()) {
    const auto entry = RecordRegistry::parseEntryKey(key);
    if (entry && entry->name == name && entry->index >= 0 &&
        store_.kind(key) == plat::SettingsStore::Kind::Text)
      seen.insert(entry->index);
  }
  return seen;
}

void Database::repairCounters() {
  const RecordRegistry& registry = RecordRegistry::standard();
  for (const auto& key : store_.keys()) {
    if (store_.kind(key) != plat::SettingsStore::Kind::Text) continue;
    const auto entry = RecordRegistry::parseEntryKey(key);
    if (!entry || entry->index < 0) continue;
    if (entry->index > registry.maxIndex(entry->name)) {
      // No counter may reach it, or an owner would load one record per index below it: set
      // aside like a damaged entry.
      const std::string kept = keepAside(key, store_.getString(key));
      if (!kept.empty()) store_.remove(key);
      say("save: " + key + " is beyond the highest index a " + entry->name + " can have; " +
          (kept.empty() ? "it is ignored" : "moved to " + kept));
      continue;
    }
    indexes_[entry->name].insert(entry->index);
  }
  std::set<std::string, std::less<>> names;
  for (const auto& type : registry.types()) names.insert(type.name);
  for (const auto& [name, seen] : indexes_) names.insert(name);
  static const std::set<int> kNone;
  for (const auto& name : names) {
    const auto it = indexes_.find(name);
    repairCounter(name, it == indexes_.end() ? kNone : it->second);
  }
}

void Database::repairCounter(const std::string& name, const std::set<int>& seen) {
  const auto entries = static_cast<std::int64_t>(seen.size());
  // Owners save indexes in order, so the counter may stand above a lost entry, never above
  // the highest one that exists.
  const std::int64_t reach = seen.empty() ? 0 : *seen.rbegin() + 1;
  const auto kind = store_.kind(name);
  if (kind == plat::SettingsStore::Kind::Missing && seen.empty()) return;
  const std::string counts = " its " + std::to_string(entries) + " entries";

  if (kind == plat::SettingsStore::Kind::Text) {
    // Read as 0 it would hide every record, and the owners would overwrite them with defaults.
    const std::string kept = keepAside(name, store_.getString(name));
    store_.setInt(name, reach);
    say("save: counter " + name + " is not an integer; rebuilt from" + counts + " as " +
        std::to_string(reach) + (kept.empty() ? "" : ", the text is kept under " + kept));
    return;
  }
  const std::int64_t counter = store_.getInt(name);
  if (counter >= entries && counter <= reach) return;
  if (counter < entries) {
    // Counters only ever grow, one per new index, so one below its entries was damaged; left so
    // it would hide records (floors above it) that are still there.
    store_.setInt(name, reach);
    say("save: counter " + name + " was " + std::to_string(counter) + " below" + counts +
        "; raised to " + std::to_string(reach) + " to cover them");
    return;
  }
  // Beyond every entry: the owners would load (and create) one record per index up to it.
  const std::string kept = keepAside(name, std::to_string(counter));
  store_.setInt(name, reach);
  say("save: counter " + name + " was " + std::to_string(counter) + ", beyond" + counts +
      "; rebuilt as " + std::to_string(reach) +
      (kept.empty() ? "" : ", the old value is kept under " + kept));
}

std::string Database::entryKey(std::string_view name, int index) {
  std::string key(name);
  key += '[';
  key += std::to_string(index);
  key += ']';
  return key;
}

std::string Database::backupKey(std::string_view entryKey, int n) {
  std::string key(entryKey);
  key += ".corrupt";
  if (n > 1) key += std::to_string(n);
  return key;
}

void Database::save(std::string_view name, int index, const Record& record) {
  const std::string key = entryKey(name, index);
  if (!store_.has(key)) {
    auto it = indexes_.find(name);
    if (it == indexes_.end()) it = indexes_.emplace(std::string(name), std::set<int>{}).first;
    if (it->second.count(index)) it->second = indexesIn(name);  // removed behind our back
    it->second.insert(index);
    const auto entries = static_cast<std::int64_t>(it->second.size());
    // A new index past the others adds one; one that fills a gap below the counter adds none.
    store_.setInt(name, std::max(store_.getInt(name), entries));
  }
  store_.setString(key, encode(record));
}

Database::LoadOutcome Database::loadInto(std::string_view name, int index, Record& record) {
  const std::string key = entryKey(name, index);
  const std::string text = store_.getString(key);
  if (text.empty()) {
    if (store_.has(key)) say("save: " + key + " was empty; starting it afresh");
    save(name, index, record);
    return LoadOutcome::Created;
  }
  std::string defaults;
  record.writeText(defaults);
  const auto decoded = decode(text, record);
  if (decoded) return LoadOutcome::Loaded;

  // Go on with defaults, but never lose what was stored: the owner's next save replaces the entry,
  // so its text is copied aside first.
  restore(record, defaults);  // a member or two may have been read before the bad one
  keepDamaged(key, text, decoded.error());
  return LoadOutcome::Damaged;
}

std::string Database::keepAside(const std::string& key, const std::string& text) {
  for (int n = 1; n <= kMaxBackups; ++n) {
    const std::string backup = backupKey(key, n);
    if (!store_.has(backup)) {
      store_.setString(backup, text);
      return backup;
    }
    if (store_.getString(backup) == text) return backup;  // copied on an earlier start already
  }
  return {};
}

void Database::keepDamaged(const std::string& key, const std::string& text,
                           const std::string& why) {
  const std::string kept = keepAside(key, text);
  if (kept.empty()) {
    say("save: " + key + " cannot be decoded (" + why + "); using defaults, no backup slot left");
  } else {
    say("save: " + key + " cannot be decoded (" + why +
        "); using defaults, the text is kept under " + kept);
  }
}

int Database::count(std::string_view name) const {
  const std::int64_t n = store_.getInt(name);
  if (n < 0) return 0;
  if (n > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(n);
}

std::string Database::compress(std::string_view text) {
  auto gz = plat::Gzip::compress(text);
  // Deflating into a buffer sized by deflateBound cannot fail short of running out of memory.
  return gz.ok() ? plat::Base64::encode(gz.value()) : std::string();
}

plat::Outcome<std::string> Database::decompress(std::string_view text) {
  auto bytes = plat::Base64::decode(text);
  if (!bytes.ok()) return bytes;
  return plat::Gzip::decompress(bytes.value(), kMaxRecordBytes);
}

std::string Database::encode(const Record& record) {
  // One buffer a thread, so a save's text costs no allocation once it has grown.
  thread_local std::string text;
  text.clear();
  record.writeText(text);
  return compress(text);
}

plat::Outcome<void> Database::decode(std::string_view text, Record& record) {
  using Decoded = plat::Outcome<void>;
  auto plain = decompress(text);
  if (!plain.ok()) return Decoded::failure(plain.error());
  // The text the save wrote reads straight into the fields; whatever that reader leaves (a
  // fault, or text it does not vouch for) is judged on the parsed value, which rereads every
  // member it holds.
  std::size_t found = 0;
  if (record.readText(plain.value(), found) && found > 0) return Decoded::success();
  auto json = DatabaseJson::parse(plain.value());
  if (!json.ok()) return Decoded::failure(json.error());
  const plat::Json& in = json.value();
  try {
    // Members a record lacks are ignored (a floor is read as its base too), but an entry that
    // shares none of them is some other record: decoding it would keep nothing of it.
    if (readJson(record, in) == 0 && in.is_object() && !in.empty())
      return Decoded::failure("json: no member of a " + std::string(record.typeName()) +
                              " (another record?)");
    return Decoded::success();
  } catch (const plat::JsonValueError& e) {
    return Decoded::failure(std::string("json: ") + e.what());
  } catch (const plat::Json::exception& e) {
    return Decoded::failure(std::string("json: ") + e.what());
  }
}

}  // namespace bakery
