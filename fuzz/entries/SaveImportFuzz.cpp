#include "fuzz/entries/SaveImportFuzz.h"

#include <filesystem>
#include <map>
#include <sstream>
#include <variant>

#include "app/SaveTool.h"
#include "fuzz/entries/Findings.h"
#include "fuzz/entries/ScratchFile.h"
#include "game/records/BakeryTileStatus.h"
#include "game/records/GameStatus.h"
#include "game/records/RecordRegistry.h"
#include "game/records/WorkerManager.h"
#include "game/save/Database.h"
#include "game/save/DatabaseJson.h"
#include "platform/storage/JsonValues.h"
#include "platform/storage/SettingsStore.h"

namespace bakery::fuzz {
namespace {

namespace fs = std::filesystem;
using Entries = std::map<std::string, std::variant<std::string, std::int64_t>>;

Entries entriesOf(const fs::path& dataDir) {
  Entries out;
  auto store = plat::SettingsStore::open(dataDir / plat::SettingsStore::kFileName, {},
                                         {.createIfMissing = false});
  for (const auto& key : store->keys()) {
    if (store->kind(key) == plat::SettingsStore::Kind::Integer) {
      out[key] = store->getInt(key);
    } else {
      out[key] = store->getString(key);
    }
  }
  return out;
}

// A stored text may be any valid encoding of its JSON; an export writes the JSON, so compare that.
std::map<std::string, std::string> decodedForms(const Entries& entries) {
  std::map<std::string, std::string> out;
  for (const auto& [key, value] : entries) {
    if (const auto* n = std::get_if<std::int64_t>(&value)) {
      out[key] = "integer " + std::to_string(*n);
    } else if (auto json = DatabaseJson::decode(std::get<std::string>(value));
               json.ok() && json.value().is_object()) {
      out[key] = "record " + plat::dumpJson(json.value());
    } else {
      out[key] = "text " + std::get<std::string>(value);
    }
  }
  return out;
}

int saveTool(const std::vector<std::string>& args, std::string* err) {
  std::ostringstream out, errors;
  const int rc = app::runSaveTool(args, out, errors);
  if (err) *err = errors.str();
  return rc;
}

// What the game itself will read back: every record entry decodes into its type.
void expectLoadable(const Entries& entries, Findings& found) {
  for (const auto& [key, value] : entries) {
    const auto entry = RecordRegistry::parseEntryKey(key);
    const auto* type = entry ? RecordRegistry::standard().find(entry->name) : nullptr;
    if (!type) continue;
    const auto* text = std::get_if<std::string>(&value);
    if (!text) {
      found.add("an imported record is a text", key);
      continue;
    }
    auto record = type->make();
    const auto decoded = Database::decode(*text, *record);
    found.expect(decoded.ok(), "an imported record loads", key + ": " + decoded.error());
  }
}

}  // namespace

void SaveImportFuzz::writeExistingSave(const std::string& dataDir) {
  fs::create_directories(dataDir);
  auto store = plat::SettingsStore::open(fs::path(dataDir) / plat::SettingsStore::kFileName);
  Database db(*store);
  GameStatus gs;
  gs.coins = 321.5f;
  gs.lastSave = -8'600'000'000'000'000'000;
  db.save("gs", 0, gs);
  BakeryTileStatus floor;
  floor.unlocked = true;
  floor.wayWork = {1.5f};
  db.save("wt", 0, floor);
  db.save("wt", 1, BakeryTileStatus{});
  WorkerManager workers;
  workers.workers.push_back({});
  db.save("ai", 0, workers);
  store->commit();
}

std::string SaveImportFuzz::run(std::string_view input) {
  static const ScratchFile scratch("import.json");
  const ScratchFile::Clearing clearing(scratch);
  Findings found;
  const fs::path data = scratch.folder() / "data";
  const fs::path again = scratch.folder() / "again";
  const fs::path exported = scratch.folder() / "export.json";
  std::error_code ec;
  writeExistingSave(data.string());
  const Entries before = entriesOf(data);
  if (!scratch.write(input)) return "the scratch file cannot be written\n";

  std::string err;
  const int rc = saveTool({"import", scratch.path().string(), "--data-dir", data.string()}, &err);
  found.expect(rc == 0 || rc == 1 || rc == 2, "the status is 0, 1 or 2", std::to_string(rc));
  if (rc != 0) {
    found.expect(!err.empty(), "a refused import says why");
    found.expect(entriesOf(data) == before, "a refused import writes nothing");
    return found.text();
  }

  const Entries imported = entriesOf(data);
  expectLoadable(imported, found);
  // The replaced save is kept beside it.
  bool kept = false;
  for (const auto& e : fs::directory_iterator(data, ec)) {
    kept = kept || e.path().filename().string().rfind("save-before-import-", 0) == 0;
  }
  found.expect(kept, "the replaced save is kept in a file");

  // What was imported exports and imports again to the very same entries.
  found.expect(saveTool({"export", exported.string(), "--data-dir", data.string()}, &err) == 0,
               "an imported save exports", err);
  found.expect(saveTool({"import", exported.string(), "--data-dir", again.string()}, &err) == 0,
               "an export imports", err);
  found.expect(decodedForms(entriesOf(again)) == decodedForms(imported),
               "export and import give back the same entries");
  return found.text();
}

}  // namespace bakery::fuzz
