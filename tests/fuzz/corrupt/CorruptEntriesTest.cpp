// A save whose entries were damaged on disk: the game loads every sound record as it was, sets each
// damaged one aside under its backup key, goes on with that record's defaults, and logs its key.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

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
#include "game/records/RecordNames.h"
#include "game/records/RecordRegistry.h"
#include "game/records/UnlockableStatus.h"
#include "game/records/WorkerManager.h"
#include "game/save/Database.h"
#include "game/save/DatabaseJson.h"
#include "platform/storage/Base64.h"
#include "platform/storage/SettingsStore.h"

namespace bakery {
namespace {

namespace fs = std::filesystem;
using plat::SettingsStore;

std::string formOf(const Record& r) {
  return plat::dumpJson(toJson(r));
}

// A mid-game save as the owners write it: every record name, some with several indexes.
std::map<std::string, std::string> writeSave(SettingsStore& store) {
  Database db(store);
  std::map<std::string, std::string> forms;
  auto put = [&](const char* name, int index, const Record& r) {
    db.save(name, index, r);
    forms[Database::entryKey(name, index)] = formOf(r);
  };
  GameStatus gs;
  gs.coins = 1500.25f;
  gs.totalEarnings = 20000;
  gs.lastSave = -8'585'000'000'000'000'000;
  put("gs", 0, gs);
  for (int floor = 0; floor < 3; ++floor) {
    BakeryTileStatus wt;
    wt.unlocked = true;
    wt.payed = 100.0f * static_cast<float>(floor + 1);
    wt.wayWork = {0.5f, static_cast<float>(floor)};
    wt.panCookies = {true, floor > 0};
    put("wt", floor, wt);
  }
  UnlockableStatus ps;
  ps.payed = 40;
  put("ps", 0, ps);
  CookieMonsterStatus cm;
  cm.age = 3;
  put("cm", 0, cm);
  WorkerManager ai;
  ai.workers = {{0, 0, 1, 0}, {1, 0, 2, 1}};
  put("ai", 0, ai);
  PetManager pm;
  pm.ownedPets = {{0, 2}};
  put("pm", 0, pm);
  for (int i = 0; i < 2; ++i) {
    Goal g;
    g.id = i;
    g.progress = 12.5f;
    put("awg", i, g);
    Job j;
    j.id = 10 + i;
    j.unlocked = true;
    put("jls", i, j);
  }
  PlayerUpgradeProgess plu;
  plu.level = 2;
  put("plu", 0, plu);
  OnboardingStatus osn;
  osn.completed = {true, false};
  put("osn", 0, osn);
  store.commit();
  return forms;
}

struct Loaded {
  Database::LoadOutcome outcome;
  std::string form;
};

// Every record of the save, loaded the way its owner does at the start: indexes below the counter.
std::map<std::string, Loaded> loadSave(Database& db) {
  std::map<std::string, Loaded> out;
  for (const auto& type : RecordRegistry::standard().types()) {
    for (int i = 0; i < db.count(type.name); ++i) {
      auto record = type.make();
      const auto outcome = db.loadInto(type.name, i, *record);
      out[Database::entryKey(type.name, i)] = {outcome, formOf(*record)};
    }
  }
  return out;
}

std::string defaultsFormOf(const std::string& key) {
  const auto entry = RecordRegistry::parseEntryKey(key);
  return formOf(*RecordRegistry::standard().find(entry->name)->make());
}

// Damages one stored text in place.
using Damage = std::function<std::string(const std::string&)>;

std::string flipInsideGzip(const std::string& text) {
  std::string gz = plat::Base64::decode(text).value();
  gz[gz.size() / 2] ^= 0x5A;
  return plat::Base64::encode(gz);
}

// The stored record with one member changed to a value that decodes but makes no sense.
Damage withMember(std::string path, plat::Json value) {
  return [path, value](const std::string& text) {
    std::string member = path;
    plat::Json json = DatabaseJson::decode(text).value();
    plat::Json* at = &json;
    for (std::size_t dot; (dot = member.find('.')) != std::string::npos;) {
      // "workers.1.level": into arrays by position
      at = &(*at)[member.substr(0, dot)];
      member = member.substr(dot + 1);
      if (at->is_array()) {
        const auto next = member.find('.');
        at = &(*at)[std::stoul(member.substr(0, next))];
        member = next == std::string::npos ? "" : member.substr(next + 1);
      }
    }
    (*at)[member] = value;
    return Database::compress(plat::dumpJson(json));
  };
}

struct Case {
  const char* what;
  const char* key;
  Damage damage;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.what << " (" << c.key << ")";
}

const Case kCases[] = {
    {"a byte flipped to a non-Base64 character", "wt[1]",
     [](const std::string& t) { return t.substr(0, 12) + "!" + t.substr(13); }},
    {"a byte flipped inside the compressed data", "gs[0]", flipInsideGzip},
    {"truncated mid-character", "jls[1]", [](const std::string& t) { return t.substr(0, 21); }},
    {"truncated on a Base64 boundary", "pm[0]",
     [](const std::string& t) { return t.substr(0, t.size() / 8 * 4); }},
    {"a member of the wrong kind", "plu[0]",
     [](const std::string&) { return Database::compress(R"({"level":"two"})"); }},
    {"not a record at all", "osn[0]",
     [](const std::string&) { return Database::compress("[1,2]"); }},
    // Read as its own type it would give the defaults, and the next save would overwrite it.
    {"a record of the wrong type", "wt[2]",
     [](const std::string&) { return Database::encode(GameStatus{}); }},
    // Values that decode but would break the game: NaN coins never buy a floor, a huge pan count
    // overflows the oven's arithmetic, a negative count or a huge level is nonsense.
    {"coins that are no number", "gs[0]", withMember("coins", nullptr)},
    {"negative gems", "gs[0]", withMember("gems", -5)},
    {"coins beyond the float range", "gs[0]", withMember("coins", 1e39)},
    {"a session count that would overflow", "gs[0]", withMember("sessionCount", 2147483647)},
    {"pans at the 32-bit ceiling", "wt[1]", withMember("pans", 2147483647)},
    {"negative pans", "wt[0]", withMember("pans", -100)},
    {"a way length that is no number", "wt[2]",
     withMember("wayWork", plat::Json::array({0.5, nullptr}))},
    {"a worker of level a million", "ai[0]", withMember("workers.1.level", 1000000)},
    {"a payment below zero", "ps[0]", withMember("payed", -40)},
    {"a cookie monster of a huge age", "cm[0]", withMember("age", 1 << 30)},
};

class CorruptEntries : public testing::TestWithParam<Case> {
 protected:
  fuzz::ScratchFile file_{SettingsStore::kFileName};
};

TEST_P(CorruptEntries, DamagedRecordIsSetAsideAndEverySoundOneLoads) {
  const Case& c = GetParam();
  std::map<std::string, std::string> forms;
  std::string damaged;
  {
    auto store = SettingsStore::open(file_.path());
    forms = writeSave(*store);
  }
  {
    auto store = SettingsStore::open(file_.path());
    damaged = c.damage(store->getString(c.key));
    store->setString(c.key, damaged);
    store->commit();
  }

  auto store = SettingsStore::open(file_.path());
  std::vector<std::string> log;
  Database db(*store, [&](std::string_view line) { log.emplace_back(line); });
  const auto loaded = loadSave(db);

  ASSERT_EQ(loaded.size(), forms.size());
  for (const auto& [key, form] : forms) {
    const Loaded& got = loaded.at(key);
    if (key == c.key) {
      EXPECT_EQ(got.outcome, Database::LoadOutcome::Damaged) << key;
      EXPECT_EQ(got.form, defaultsFormOf(key)) << key;
      EXPECT_EQ(store->getString(Database::backupKey(key)), damaged) << key;
    } else {
      EXPECT_EQ(got.outcome, Database::LoadOutcome::Loaded) << key;
      EXPECT_EQ(got.form, form) << key;
    }
  }
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find(c.key), std::string::npos) << log[0];

  // The set-aside text survives the owners' next saves and the next start.
  store->commit();
  store.reset();
  store = SettingsStore::open(file_.path());
  EXPECT_EQ(store->getString(Database::backupKey(c.key)), damaged);
}

INSTANTIATE_TEST_SUITE_P(Damage, CorruptEntries, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::to_string(info.index); });

// An entry emptied on disk holds nothing to keep: the owner starts that record afresh.
TEST(CorruptSave, EmptyEntryGivesDefaultsAndIsLogged) {
  fuzz::ScratchFile file(SettingsStore::kFileName);
  auto store = SettingsStore::open(file.path());
  const auto forms = writeSave(*store);
  store->setString("ai[0]", "");
  std::vector<std::string> log;
  Database db(*store, [&](std::string_view line) { log.emplace_back(line); });
  const auto loaded = loadSave(db);
  EXPECT_EQ(loaded.at("ai[0]").form, defaultsFormOf("ai[0]"));
  EXPECT_EQ(db.count("ai"), 1);
  for (const auto& [key, form] : forms) {
    if (key != "ai[0]") {
      EXPECT_EQ(loaded.at(key).form, form) << key;
    }
  }
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("ai[0]"), std::string::npos) << log[0];
}

// A counter below its entries would hide the floors above it: they are still loaded, and the
// counter is raised to cover them.
TEST(CorruptSave, CounterLowerThanItsEntriesLosesNoRecord) {
  fuzz::ScratchFile file(SettingsStore::kFileName);
  auto store = SettingsStore::open(file.path());
  const auto forms = writeSave(*store);
  store->setInt("wt", 1);
  std::vector<std::string> log;
  Database db(*store, [&](std::string_view line) { log.emplace_back(line); });
  const auto loaded = loadSave(db);
  for (const auto& [key, form] : forms) {
    ASSERT_TRUE(loaded.count(key)) << key << " was not loaded";
    EXPECT_EQ(loaded.at(key).form, form) << key;
  }
  EXPECT_EQ(db.count("wt"), 3);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("wt"), std::string::npos) << log[0];
}

// A counter stored as text read as 0 and hid every record under it, so the owners overwrote them
// with defaults. It is rebuilt from the entries, and the text is kept.
TEST(CorruptSave, CounterStoredAsTextIsRebuiltFromItsEntries) {
  fuzz::ScratchFile file(SettingsStore::kFileName);
  auto store = SettingsStore::open(file.path());
  const auto forms = writeSave(*store);
  store->setString("wt", "three");
  store->setString("gs", "1");
  std::vector<std::string> log;
  Database db(*store, [&](std::string_view line) { log.emplace_back(line); });
  const auto loaded = loadSave(db);
  for (const auto& [key, form] : forms) {
    ASSERT_TRUE(loaded.count(key)) << key << " was not loaded";
    EXPECT_EQ(loaded.at(key).outcome, Database::LoadOutcome::Loaded) << key;
    EXPECT_EQ(loaded.at(key).form, form) << key;
  }
  EXPECT_EQ(db.count("wt"), 3);
  EXPECT_EQ(db.count("gs"), 1);
  EXPECT_EQ(store->getString("wt.corrupt"), "three");
  EXPECT_EQ(store->getString("gs.corrupt"), "1");
  ASSERT_EQ(log.size(), 2u);
  EXPECT_NE(log[0].find("counter gs is not an integer"), std::string::npos) << log[0];
  EXPECT_NE(log[1].find("counter wt is not an integer"), std::string::npos) << log[1];
}

}  // namespace
}  // namespace bakery
