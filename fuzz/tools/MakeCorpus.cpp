// Writes the fuzzers' seed corpora from the game's own output: records encoded by the save, key
// directory files written by the diagnostic, and the kinds of text the game's labels and content
// files hold. Run it from a normal build:  fuzz_make_corpus fuzz/corpus
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/SaveTool.h"
#include "fuzz/entries/ContentDataFuzz.h"
#include "fuzz/entries/SaveImportFuzz.h"
#include "fuzz/entries/ScratchFile.h"
#include "game/records/BakeryTileStatus.h"
#include "game/records/CookieMonsterStatus.h"
#include "game/records/GameStatus.h"
#include "game/records/Goal.h"
#include "game/records/Job.h"
#include "game/records/OnboardingStatus.h"
#include "game/records/PetManager.h"
#include "game/records/PlayerUpgradeProgess.h"
#include "game/records/RecordJson.h"
#include "game/records/UnlockableStatus.h"
#include "game/records/WorkerManager.h"
#include "game/save/Database.h"
#include "game/save/DatabaseDiagnostic.h"
#include "platform/storage/Base64.h"
#include "platform/storage/JsonValues.h"
#include "platform/storage/SettingsStore.h"

namespace fs = std::filesystem;
using namespace bakery;

namespace {

void put(const fs::path& folder, const std::string& name, const std::string& bytes) {
  fs::create_directories(folder);
  std::ofstream(folder / name, std::ios::binary) << bytes;
}

// A mid-game save: a few floors, workers, pets, goals and orders with awkward numbers.
std::vector<std::pair<std::string, std::unique_ptr<Record>>> midGameRecords() {
  std::vector<std::pair<std::string, std::unique_ptr<Record>>> out;
  auto gs = std::make_unique<GameStatus>();
  gs->coins = 1234.5f;
  gs->totalEarnings = 98765.4f;
  gs->gems = 0.1f;
  gs->playerLevel = 7;
  gs->previousSession = 133400000000000000;
  gs->lastSave = static_cast<std::int64_t>(0x88DC1234567890ABull);  // local binary date-time
  gs->sessionCount = 42;
  gs->dayCount = 3;
  out.emplace_back("gs", std::move(gs));

  auto wt = std::make_unique<BakeryTileStatus>();
  wt->payed = 250;
  wt->unlocked = true;
  wt->wayWork = {0.25f, 1.5f, 3.4e38f};
  wt->waySell = {};
  wt->bakedGood = 2;
  wt->pans = 4;
  wt->maxStock = 12;
  wt->panCookies = {true, false, true, true};
  wt->time = 1e-7f;
  out.emplace_back("wt", std::move(wt));

  auto ps = std::make_unique<UnlockableStatus>();
  ps->payed = 75.25f;
  out.emplace_back("ps", std::move(ps));

  auto cm = std::make_unique<CookieMonsterStatus>();
  cm->unlocked = true;
  cm->age = 2;
  cm->progress = 17;
  out.emplace_back("cm", std::move(cm));

  auto ai = std::make_unique<WorkerManager>();
  ai->workers = {{0, 0, 1, 0}, {0, 1, 2, 1}, {1, 0, 0, 0}};
  out.emplace_back("ai", std::move(ai));

  auto pm = std::make_unique<PetManager>();
  pm->slotPayed = {100, 0};
  pm->ownedPets = {{0, 1}, {2, 0}};
  pm->equipedPets = {{0, 1}};
  out.emplace_back("pm", std::move(pm));

  auto awg = std::make_unique<Goal>();
  awg->id = 3;
  awg->level = 1;
  awg->goal = 500;
  awg->progress = 123.75f;
  awg->reward = 5;
  out.emplace_back("awg", std::move(awg));

  auto jls = std::make_unique<Job>();
  jls->unlocked = true;
  jls->available = true;
  jls->id = 11;
  jls->customer = 2;
  jls->goal = 30;
  jls->progress = 29.5f;
  jls->timer = 600;
  jls->timeOut = -1;
  out.emplace_back("jls", std::move(jls));

  auto plu = std::make_unique<PlayerUpgradeProgess>();
  plu->level = 2;
  plu->speedBoost = 0.15f;
  out.emplace_back("plu", std::move(plu));

  auto osn = std::make_unique<OnboardingStatus>();
  osn->completed = {true, true, false};
  out.emplace_back("osn", std::move(osn));
  return out;
}

void recordSeeds(const fs::path& folder) {
  for (const auto& [name, record] : midGameRecords()) {
    const std::string json = plat::dumpJson(toJson(*record));
    const std::string stored = Database::encode(*record);
    put(folder, name + ".stored", stored);
    put(folder, name + ".json", json);
    if (auto gz = plat::Base64::decode(stored)) put(folder, name + ".gz", gz.value());
  }
  // A new game's status, as the first start stores it.
  put(folder, "gs-default.stored", Database::encode(GameStatus{}));
}

void keyDirectorySeeds(const fs::path& folder) {
  auto written = [](const std::function<void(DatabaseFile&)>& fill) {
    fuzz::ScratchFile scratch(DatabaseFile::kFileName);
    DatabaseFile file(scratch.path());
    if (file.open()) fill(file);
    file.close();
    return scratch.read();
  };
  put(folder, "empty-header", written([](DatabaseFile&) {}));
  // What the diagnostic leaves: one list holding "a", "b" and "c".
  put(folder, "diagnostic", written([](DatabaseFile& f) {
        for (const char* key : {"a", "b", "c"}) f.setKeyElement(key, 0, "Hello World");
      }));
  // Seventeen keys: a full list and a second one chained to it.
  put(folder, "two-lists", written([](DatabaseFile& f) {
        for (int i = 0; i < 17; ++i) f.setKeyElement("key" + std::to_string(i), 0, "");
      }));
}

void richTextSeeds(const fs::path& folder) {
  const std::vector<std::pair<std::string, std::string>> labels = {
      {"plain", "Tap to bake!"},
      {"coins", "<color=#FFD23F>+25</color> <sprite=0>"},
      {"nested", "<color=orange>Floor <color=#FFFFFF80>3</color> unlocked</color>"},
      {"chinese", "\xE7\x83\xA4\xE7\x82\x89 <sprite=12> \xE5\xB7\xB2\xE6\xBB\xA1"},
      {"open", "<color=red>never closed <b>bold</b> </color></color>"},
  };
  for (const auto& [name, text] : labels) put(folder, name, text);
}

void configSeeds(const fs::path& folder) {
  // Shaped like the content files: numbers, ranges, colours, vectors, nested arrays of objects.
  put(folder, "floors.json", R"({
  "floors": [
    {"name": "Cookies", "price": 250, "bakeTime": 1.5, "color": "#F2B36B",
     "ovenOffset": [0.5, 0, -1.25], "upgrades": [10, 25.5, 100]},
    {"name": "Donuts", "price": 1200, "bakeTime": 2.25, "color": [1, 0.8, 0.6, 1],
     "locked": true, "tags": ["sweet", "ring"]}
  ],
  "camera": {"height": 12.5, "pitch": 55, "follow": {"lag": 0.15}}
})");
  put(folder, "tiny.json", R"({"a":1,"b":-2.5e3,"c":"#00000000","d":[[1,2],[3]],"e":null})");
  // And the game's own content files, as they are.
  const fs::path content = fs::path(BAKERY_SOURCE_DIR) / "content";
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(content, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file() && it->path().extension() == ".json") {
      const std::string name = fs::relative(it->path(), content).string();
      std::string flat = name;
      for (char& ch : flat) ch = ch == '/' ? '-' : ch;
      std::ifstream in(it->path(), std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      put(folder, "content-" + flat, text.str());
    }
  }
}

// Exports of real saves, as `bakery save export` writes them.
void saveImportSeeds(const fs::path& folder) {
  fuzz::ScratchFile scratch("export.json");
  const fs::path data = scratch.folder() / "data";
  auto exportOf = [&] {
    std::ostringstream out, err;
    app::runSaveTool({"export", scratch.path().string(), "--data-dir", data.string()}, out, err);
    return scratch.read();
  };
  fuzz::SaveImportFuzz::writeExistingSave(data.string());
  put(folder, "small.json", exportOf());
  {
    auto store = plat::SettingsStore::open(data / plat::SettingsStore::kFileName);
    Database db(*store);
    for (const auto& [name, record] : midGameRecords()) db.save(name, 0, *record);
    // A damaged entry and its backup, as the game leaves them.
    store->setString("jls[1]", "not base64");
    store->setString("jls[1].corrupt", "not base64");
    store->commit();
  }
  put(folder, "mid-game.json", exportOf());
}

// The game's content files, each behind the byte that picks it.
void contentDataSeeds(const fs::path& folder) {
  const auto& files = fuzz::ContentDataFuzz::files();
  for (std::size_t i = 0; i < files.size(); ++i) {
    std::ifstream in(fs::path(BAKERY_SOURCE_DIR) / "content/data" / files[i], std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    put(folder, files[i], std::string(1, static_cast<char>(i)) + text.str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
    return 2;
  }
  const fs::path root = argv[1];
  recordSeeds(root / "record_decoder");
  keyDirectorySeeds(root / "key_directory");
  richTextSeeds(root / "rich_text");
  configSeeds(root / "config_loader");
  saveImportSeeds(root / "save_import");
  contentDataSeeds(root / "content_data");
  std::printf("seeds written under %s\n", root.c_str());
  return 0;
}
