#include "app/SaveTool.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "game/records/RecordJson.h"
#include "game/records/RecordRegistry.h"
#include "game/save/Database.h"
#include "game/save/DatabaseJson.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/DataFolderLock.h"
#include "platform/storage/JsonValues.h"
#include "platform/storage/SettingsStore.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using bakery::Database;
using bakery::DatabaseJson;
using bakery::RecordRegistry;
using plat::Json;
using plat::SettingsStore;

constexpr int kDone = 0;
constexpr int kFailed = 1;
constexpr int kWrong = 2;
constexpr const char* kFormat = "bakery-save";
constexpr int kVersion = 1;
constexpr std::size_t kMaxDepth = 32;  // records nest three levels; printing deep JSON recurses
// A whole save is tens of kilobytes and a record a few hundred bytes: far past both is no save,
// and would cost its memory at every start of the game.
constexpr std::uintmax_t kMaxImportBytes = 8u << 20;
constexpr std::size_t kMaxEntryBytes = 256u << 10;

constexpr const char* kUsage =
    "usage: bakery save list                 every key with its kind and size\n"
    "       bakery save show KEY             one entry, decoded\n"
    "       bakery save export FILE          every entry, decoded, into one JSON file (- for "
    "stdout)\n"
    "       bakery save import FILE          replace the save with an exported one\n"
    "       bakery save reset --yes          remove every entry\n"
    "       any of them with --data-dir DIR  (default: the user's data folder)\n";

struct Request {
  std::string verb;
  std::vector<std::string> operands;
  std::string dataDir;
  bool yes = false;
};

std::optional<Request> parse(std::vector<std::string> args, std::ostream& err) {
  if (!args.empty() && args[0] == "save") args.erase(args.begin());
  Request r;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--data-dir") {
      if (i + 1 >= args.size()) {
        err << "bakery save: --data-dir needs a folder\n" << kUsage;
        return std::nullopt;
      }
      r.dataDir = args[++i];
    } else if (a.rfind("--data-dir=", 0) == 0) {
      r.dataDir = a.substr(11);
    } else if (a == "--yes") {
      r.yes = true;
    } else if (a.size() > 1 && a[0] == '-' && a != "-") {
      err << "bakery save: unknown option " << a << "\n" << kUsage;
      return std::nullopt;
    } else if (r.verb.empty()) {
      r.verb = a;
    } else {
      r.operands.push_back(a);
    }
  }
  const std::map<std::string, std::size_t> operands = {
      {"list", 0}, {"show", 1}, {"export", 1}, {"import", 1}, {"reset", 0}};
  const auto it = operands.find(r.verb);
  if (it == operands.end()) {
    err << (r.verb.empty() ? std::string("bakery save: what should it do?\n")
                           : "bakery save: unknown command " + r.verb + "\n")
        << kUsage;
    return std::nullopt;
  }
  if (r.operands.size() != it->second) {
    err << "bakery save " << r.verb << ": expected " << it->second << " argument(s), got "
        << r.operands.size() << "\n"
        << kUsage;
    return std::nullopt;
  }
  return r;
}

std::optional<fs::path> settingsFile(const Request& r, bool create, std::ostream& err) {
  fs::path folder;
  if (!r.dataDir.empty()) {
    folder = r.dataDir;
    if (create) {
      const auto made = plat::DataFolder::at(folder);
      if (!made.ok()) {
        err << "bakery save: " << made.error() << "\n";
        return std::nullopt;
      }
    }
  } else {
    const auto preferred = plat::DataFolder::preferred();
    if (!preferred.ok()) {
      err << "bakery save: " << preferred.error() << "; give one with --data-dir\n";
      return std::nullopt;
    }
    folder = preferred.value().path();
  }
  return folder / SettingsStore::kFileName;
}

// An existing save, opened to look only: nothing is created, moved or written by looking, and a
// save that cannot be read is no empty one.
std::unique_ptr<SettingsStore> openExisting(const fs::path& file, std::ostream& err) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) {
    err << "bakery save: no save at " << file.string() << "\n";
    return nullptr;
  }
  auto store = SettingsStore::open(file, {}, {.createIfMissing = false, .readOnly = true});
  if (store->status().code != plat::StoreStatus::Code::Ok) {
    err << "bakery save: " << store->status().message << "\n";
    return nullptr;
  }
  return store;
}

// The settings file and SQLite's files beside it.
bool isPartOfTheSave(const fs::path& target, const fs::path& file) {
  std::error_code ec;
  const fs::path t = fs::weakly_canonical(target, ec);
  if (ec) return false;
  for (const char* side : {"", "-wal", "-shm", "-journal"}) {
    fs::path f = file;
    f += side;
    std::error_code fec;
    if (fs::weakly_canonical(f, fec) == t && !fec) return true;
  }
  return false;
}

// The keys an export may hold: records under their names and indexes, the counters of those
// names, and the copies the game kept of damaged ones.
std::optional<std::string> unknownKey(const std::string& key) {
  std::string base = key;
  if (const auto dot = key.find(".corrupt"); dot != std::string::npos) {
    const std::string n = key.substr(dot + 8);
    if (!std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return key + ": not a key of the save";
    base = key.substr(0, dot);
  }
  const RecordRegistry& registry = RecordRegistry::standard();
  if (registry.find(base)) return std::nullopt;  // a counter
  const auto entry = RecordRegistry::parseEntryKey(base);
  if (!entry || !registry.find(entry->name)) return key + ": not a key of the save";
  if (entry->index < 0 || entry->index > registry.maxIndex(entry->name)) {
    return key + ": index out of range (a " + entry->name + " goes up to " +
           std::to_string(registry.maxIndex(entry->name)) + ")";
  }
  return std::nullopt;
}

const RecordRegistry::Type* recordTypeOf(const std::string& key) {
  const auto entry = RecordRegistry::parseEntryKey(key);
  return entry ? RecordRegistry::standard().find(entry->name) : nullptr;
}

std::string kindOf(const SettingsStore& store, const std::string& key) {
  if (store.kind(key) == SettingsStore::Kind::Integer) return "counter";
  if (const auto* type = recordTypeOf(key)) {
    const auto json = DatabaseJson::decode(store.getString(key));
    if (!json.ok()) return type->typeName + " (damaged: " + json.error() + ")";
    const auto checked = checkJson(RecordRegistry::standard(), type->name, json.value(), false);
    if (!checked.ok()) return type->typeName + " (damaged: " + checked.error() + ")";
    return type->typeName;
  }
  if (key.find(".corrupt") != std::string::npos) return "backup of a damaged entry";
  return "text";
}

// Every entry: integers as numbers, decodable texts as their JSON, anything else as the text.
Json exportEntries(const SettingsStore& store) {
  Json entries = Json::object();
  for (const auto& key : store.keys()) {
    if (store.kind(key) == SettingsStore::Kind::Integer) {
      entries[key] = store.getInt(key);
      continue;
    }
    const std::string text = store.getString(key);
    const auto json = DatabaseJson::decode(text);
    entries[key] = json.ok() && json.value().is_object() ? json.value() : Json(text);
  }
  return entries;
}

Json exportDocument(const SettingsStore& store) {
  Json doc = Json::object();
  doc["format"] = kFormat;
  doc["version"] = kVersion;
  doc["entries"] = exportEntries(store);
  return doc;
}

bool writeFileAtomically(const fs::path& path, const std::string& text, std::ostream& err) {
  fs::path temp = path;
  temp += ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) {
      err << "bakery save: cannot write " << path.string() << "\n";
      std::error_code ec;
      fs::remove(temp, ec);
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temp, path, ec);
  if (ec) {
    err << "bakery save: cannot write " << path.string() << ": " << ec.message() << "\n";
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

// Before a save is replaced or wiped, its entries go to a file beside it.
std::optional<fs::path> keepCopy(const SettingsStore& store, const fs::path& file, const char* why,
                                 std::ostream& err) {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
  fs::path copy = file.parent_path() / (std::string("save-before-") + why + "-" + stamp + ".json");
  for (int n = 2; fs::exists(copy); ++n) {
    copy = file.parent_path() /
           (std::string("save-before-") + why + "-" + stamp + "-" + std::to_string(n) + ".json");
  }
  if (!writeFileAtomically(copy, plat::dumpJson(exportDocument(store), 2) + "\n", err)) {
    return std::nullopt;
  }
  return copy;
}

// A running game keeps its own copy of the save and would write it back over the change: import
// and reset hold the game's lock on the folder while they write, or refuse.
std::optional<plat::DataFolderLock> lockFolder(const fs::path& file, std::ostream& err) {
  auto lock = plat::DataFolderLock::take(file.parent_path());
  if (lock.state() == plat::DataFolderLock::State::Busy) {
    err << "bakery save: " << lock.message() << "; close the game first\n";
    return std::nullopt;
  }
  return lock;
}

int list(const SettingsStore& store, std::ostream& out) {
  for (const auto& key : store.keys()) {
    if (store.kind(key) == SettingsStore::Kind::Integer) {
      out << key << "\tcounter\t" << store.getInt(key) << "\n";
    } else {
      out << key << "\t" << kindOf(store, key) << "\t" << store.getString(key).size() << " bytes\n";
    }
  }
  return kDone;
}

int show(const SettingsStore& store, const std::string& key, std::ostream& out, std::ostream& err) {
  if (!store.has(key)) {
    err << "bakery save: no entry \"" << key << "\" (bakery save list shows them)\n";
    return kWrong;
  }
  if (store.kind(key) == SettingsStore::Kind::Integer) {
    out << store.getInt(key) << "\n";
    return kDone;
  }
  const std::string text = store.getString(key);
  const auto json = DatabaseJson::decode(text);
  const auto* type = recordTypeOf(key);
  if (!json.ok()) {
    if (type) {
      err << "bakery save: " << key << " cannot be decoded: " << json.error() << "\n";
      return kFailed;
    }
    out << text << "\n";
    return kDone;
  }
  if (type) {
    const auto checked = checkJson(RecordRegistry::standard(), type->name, json.value(), false);
    if (!checked.ok()) {
      out << plat::dumpJson(json.value(), 2) << "\n";
      err << "bakery save: " << key << " is not a valid " << type->typeName << ": "
          << checked.error() << "\n";
      return kFailed;
    }
  }
  out << plat::dumpJson(json.value(), 2) << "\n";
  return kDone;
}

int exportTo(const SettingsStore& store, const std::string& target, std::ostream& out,
             std::ostream& err) {
  const std::string text = plat::dumpJson(exportDocument(store), 2) + "\n";
  if (target == "-") {
    out << text;
    return kDone;
  }
  if (isPartOfTheSave(target, store.file())) {
    err << "bakery save: " << target << " is the save itself; export to another file\n";
    return kWrong;
  }
  if (!writeFileAtomically(target, text, err)) return kWrong;
  out << "exported " << store.keys().size() << " entries to " << target << "\n";
  return kDone;
}

struct Checked {
  // Records as their record type writes them, in its members' order; other entries as given.
  std::vector<std::pair<std::string, Json>> entries;
  std::vector<std::string> problems;
  std::vector<std::string> notes;
};

// Reads an export and checks every entry before anything is written.
Checked checkImport(const Json& doc) {
  Checked c;
  const auto format = doc.is_object() ? doc.find("format") : doc.end();
  if (format == doc.end() || !format->is_string() || *format != kFormat) {
    c.problems.push_back(
        "not an export of \"bakery save export\" (no \"format\": \"bakery-save\")");
    return c;
  }
  if (!doc.contains("version") || !doc["version"].is_number_integer() ||
      doc["version"] != kVersion) {
    c.problems.push_back("unsupported version (this game reads version " +
                         std::to_string(kVersion) + ")");
    return c;
  }
  if (!doc.contains("entries") || !doc["entries"].is_object()) {
    c.problems.push_back("\"entries\" must be an object");
    return c;
  }
  for (const auto& [key, value] : doc.items()) {
    if (key != "format" && key != "version" && key != "entries")
      c.problems.push_back(key + ": not a member of an export");
  }
  std::map<std::string, std::set<int>> indexes;
  for (const auto& [key, value] : doc["entries"].items()) {
    if (key.empty()) {
      c.problems.push_back("an entry has an empty key");
      continue;
    }
    if (const auto unknown = unknownKey(key)) {
      c.problems.push_back(*unknown);
      continue;
    }
    // Printing (and so measuring) nested JSON recurses: its depth is checked first.
    if (value.is_structured() && plat::jsonDepth(value) > kMaxDepth) {
      c.problems.push_back(key + ": nested deeper than " + std::to_string(kMaxDepth) + " levels");
      continue;
    }
    const std::size_t bytes = value.is_string() ? value.get_ref<const std::string&>().size()
                                                : plat::dumpJson(value).size();
    if (bytes > kMaxEntryBytes) {
      c.problems.push_back(key + ": " + std::to_string(bytes) + " bytes, more than the " +
                           std::to_string(kMaxEntryBytes) + " an entry may have");
      continue;
    }
    const auto entry = RecordRegistry::parseEntryKey(key);
    const auto* type = entry ? RecordRegistry::standard().find(entry->name) : nullptr;
    if (value.is_number_integer()) {
      if (type) {
        c.problems.push_back(key + ": a " + type->typeName + " is a record, not a number");
        continue;
      }
      try {
        plat::int64FromJson(value);
      } catch (const plat::JsonValueError& e) {
        c.problems.push_back(key + ": " + e.what());
        continue;
      }
    } else if (value.is_object() || value.is_string()) {
      if (plat::jsonDepth(value) > kMaxDepth) {
        c.problems.push_back(key + ": nested deeper than " + std::to_string(kMaxDepth) + " levels");
        continue;
      }
      if (type) {
        Json record = value;
        if (value.is_string()) {
          const auto decoded = DatabaseJson::decode(value.get<std::string>());
          if (!decoded.ok()) {
            c.problems.push_back(key + ": not a valid " + type->typeName + ": " + decoded.error());
            continue;
          }
          record = decoded.value();
        }
        const auto checked = checkJson(RecordRegistry::standard(), type->name, record, true);
        if (!checked.ok()) {
          c.problems.push_back(key + ": " + checked.error());
          continue;
        }
        indexes[entry->name].insert(entry->index);
        c.entries.emplace_back(key, toJson(*checked.value()));
        continue;
      }
    } else {
      c.problems.push_back(key + ": expected a record, a text or an integer, found " +
                           value.type_name());
      continue;
    }
    c.entries.emplace_back(key, value);
  }
  // A counter past its records would have the game load (and create) one record per index
  // below it: it is brought down to them, as the game itself would at its start.
  for (auto& [key, value] : c.entries) {
    if (!RecordRegistry::standard().find(key) || !value.is_number_integer()) continue;
    const auto it = indexes.find(key);
    const std::int64_t reach = it == indexes.end() ? 0 : *it->second.rbegin() + 1;
    if (plat::int64FromJson(value) > reach) {
      c.notes.push_back("counter " + key + " lowered from " + value.dump() + " to " +
                        std::to_string(reach) + " to match its records");
      value = reach;
    }
  }
  // A record the counter does not cover would never be loaded.
  for (const auto& [name, seen] : indexes) {
    // An explicit capture: clang before 16 cannot capture a structured binding.
    const auto counter = std::find_if(c.entries.begin(), c.entries.end(),
                                      [&name = name](const auto& e) { return e.first == name; });
    const auto need = static_cast<std::int64_t>(seen.size());
    if (counter == c.entries.end()) {
      c.entries.emplace_back(name, Json(need));
      c.notes.push_back("counter " + name + " was missing; set to " + std::to_string(need));
    } else if (!counter->second.is_number_integer()) {
      c.problems.push_back(name + ": the counter of the " + name + " records must be an integer");
    } else if (plat::int64FromJson(counter->second) < need) {
      c.notes.push_back("counter " + name + " raised from " + counter->second.dump() + " to " +
                        std::to_string(need) + " to cover its records");
      counter->second = need;
    }
  }
  return c;
}

int importFrom(const Request& r, std::ostream& out, std::ostream& err) {
  const std::string& source = r.operands[0];
  std::ifstream in(source, std::ios::binary);
  if (!in) {
    err << "bakery save: cannot read " << source << "\n";
    return kWrong;
  }
  std::error_code sizeEc;
  const auto size = fs::file_size(source, sizeEc);
  if (!sizeEc && size > kMaxImportBytes) {
    err << "bakery save: " << source << " is " << size << " bytes, more than the "
        << kMaxImportBytes << " a save may have; nothing was written\n";
    return kWrong;
  }
  std::stringstream text;
  // A pipe has no size to ask: read one byte past the limit to tell.
  std::string chunk(64u << 10, '\0');
  std::uintmax_t total = 0;
  while (in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || in.gcount() > 0) {
    total += static_cast<std::uintmax_t>(in.gcount());
    if (total > kMaxImportBytes) {
      err << "bakery save: " << source << " is more than the " << kMaxImportBytes
          << " bytes a save may have; nothing was written\n";
      return kWrong;
    }
    text.write(chunk.data(), in.gcount());
  }
  const auto doc = plat::parseJson(text.str());
  if (!doc.ok()) {
    err << "bakery save: " << source << " is not JSON: " << doc.error() << "\n";
    return kWrong;
  }
  const Checked checked = checkImport(doc.value());
  if (!checked.problems.empty()) {
    err << "bakery save: " << source << " was not imported; nothing was written:\n";
    for (const auto& p : checked.problems) err << "  " << p << "\n";
    return kWrong;
  }

  const auto file = settingsFile(r, true, err);
  if (!file) return kWrong;
  const auto lock = lockFolder(*file, err);
  if (!lock) return kFailed;
  auto store = SettingsStore::open(*file);
  if (!store->status().writable()) {
    err << "bakery save: " << store->status().message << "\n";
    return kFailed;
  }
  if (!store->keys().empty()) {
    const auto copy = keepCopy(*store, *file, "import", err);
    if (!copy) return kFailed;
    out << "the save it replaces was kept in " << copy->string() << "\n";
  }
  store->removeAll();
  for (const auto& [key, value] : checked.entries) {
    if (value.is_number_integer()) {
      store->setInt(key, plat::int64FromJson(value));
    } else if (value.is_string()) {
      store->setString(key, value.get<std::string>());
    } else {
      store->setString(key, Database::compress(plat::dumpJson(value)));
    }
  }
  if (!store->commit()) {
    err << "bakery save: " << store->status().message << "\n";
    return kFailed;
  }
  for (const auto& note : checked.notes) out << "note: " << note << "\n";
  out << "imported " << checked.entries.size() << " entries into " << file->string() << "\n";
  return kDone;
}

int reset(const Request& r, std::ostream& out, std::ostream& err) {
  if (!r.yes) {
    err << "bakery save reset removes every entry of the save; say --yes to do it\n";
    return kWrong;
  }
  const auto file = settingsFile(r, false, err);
  if (!file) return kWrong;
  std::error_code ec;
  if (!fs::is_regular_file(*file, ec)) {
    out << "no save at " << file->string() << "; nothing to reset\n";
    return kDone;
  }
  const auto lock = lockFolder(*file, err);
  if (!lock) return kFailed;
  auto store = SettingsStore::open(*file);
  if (!store->status().writable()) {
    err << "bakery save: " << store->status().message << "\n";
    return kFailed;
  }
  const std::size_t count = store->keys().size();
  if (count > 0) {
    const auto copy = keepCopy(*store, *file, "reset", err);
    if (!copy) return kFailed;
    out << "the save was kept in " << copy->string() << "\n";
  }
  store->removeAll();
  if (!store->commit()) {
    err << "bakery save: " << store->status().message << "\n";
    return kFailed;
  }
  out << "removed " << count << " entries from " << file->string() << "\n";
  return kDone;
}

}  // namespace

int runSaveTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const auto request = parse(args, err);
  if (!request) return kWrong;
  const Request& r = *request;
  if (r.verb == "import") return importFrom(r, out, err);
  if (r.verb == "reset") return reset(r, out, err);

  const auto file = settingsFile(r, false, err);
  if (!file) return kWrong;
  const auto store = openExisting(*file, err);
  if (!store) return kWrong;
  if (r.verb == "list") return list(*store, out);
  if (r.verb == "show") return show(*store, r.operands[0], out, err);
  return exportTo(*store, r.operands[0], out, err);
}

}  // namespace app
