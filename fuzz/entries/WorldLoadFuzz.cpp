#include "fuzz/entries/WorldLoadFuzz.h"

#include <cmath>
#include <sstream>

#include "app/SaveTool.h"
#include "content/levels/GameRun.h"
#include "content/levels/Levels.h"
#include "fuzz/entries/Findings.h"
#include "fuzz/entries/SaveImportFuzz.h"
#include "fuzz/entries/ScratchFile.h"
#include "game/records/RecordRegistry.h"
#include "game/status/GameStatusSO.h"
#include "game/world/World.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/storage/SettingsStore.h"

namespace bakery::fuzz {
namespace {

namespace fs = std::filesystem;

constexpr const char* kKeys[] = {"gs[0]", "wt[0]", "wt[1]", "wt[2]", "ai[0]", "plu[0]", "wt", "gs"};
constexpr int kSteps = 10;

// The highest floor the save holds, as the game would count it: only records it can load.
int savedFloors(const fs::path& dataDir) {
  auto store =
      plat::SettingsStore::open(dataDir / plat::SettingsStore::kFileName, {}, {.readOnly = true});
  int floors = 0;
  for (const auto& key : store->keys()) {
    const auto entry = RecordRegistry::parseEntryKey(key);
    if (entry && entry->name == "wt" && entry->index >= 0 &&
        entry->index <= RecordRegistry::kMaxListIndex)
      floors = std::max(floors, entry->index + 1);
  }
  return floors;
}

}  // namespace

void WorldLoadFuzz::startTheGame(const fs::path& dataDir, Findings& found) {
  const int floors = savedFloors(dataDir);
  plat::EngineOptions o;
  o.display = plat::EngineOptions::Display::None;
  o.sound = false;
  o.dataDir = dataDir.string();
  o.seed = 1;
  std::string error;
  auto engine = plat::Engine::create(o, error);
  if (!engine) {
    found.add("the engine starts", error);
    return;
  }
  plat::Scene& scene = engine->scene();
  content::registerLevels(scene);
  scene.loadLevel("Main");
  scene.applyPendingLevel();
  engine->loop().runSteps(kSteps);

  const World* world = content::GameRun::worldOf(scene);
  found.expect(world != nullptr, "the main level has its world");
  if (world) {
    // Two floors at least, one for sale past the saved ones: never one per number in the save.
    const int most = std::max(World::kMinTiles, floors) + 1;
    found.expect(
        world->recordCount() <= most, "the world holds only the floors saved",
        std::to_string(world->recordCount()) + " floors, " + std::to_string(floors) + " saved");
  }
  if (content::GameRun* run = content::GameRun::of(scene)) {
    const GameStatusSO& s = run->gameStatus();
    for (const float v : {s.coins(), s.gems(), s.totalEarnings()}) {
      found.expect(std::isfinite(v) && v >= 0.0f, "currencies are finite and not negative",
                   std::to_string(v));
    }
    found.expect(s.secondsAway() >= 0, "the time away is not negative");
  }
  engine->shutdown();
}

std::string WorldLoadFuzz::run(std::string_view input) {
  static const ScratchFile scratch("import.json");
  const ScratchFile::Clearing clearing(scratch);
  Findings found;
  if (input.empty()) return {};
  const fs::path data = scratch.folder() / "data";
  SaveImportFuzz::writeExistingSave(data.string());

  if (static_cast<unsigned char>(input[0]) % 2 == 0) {
    if (!scratch.write(input.substr(1))) return "the scratch file cannot be written\n";
    std::ostringstream out, err;
    if (app::runSaveTool({"import", scratch.path().string(), "--data-dir", data.string()}, out,
                         err) != 0)
      return {};  // refused: the save import fuzzer checks that nothing was written
  } else {
    if (input.size() < 2) return {};
    const char* key = kKeys[static_cast<unsigned char>(input[1]) % std::size(kKeys)];
    auto store = plat::SettingsStore::open(data / plat::SettingsStore::kFileName);
    store->setString(key, std::string(input.substr(2)));
    if (!store->commit()) return "the scratch save cannot be written\n";
  }
  startTheGame(data, found);
  return found.text();
}

}  // namespace bakery::fuzz
