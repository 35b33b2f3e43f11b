// The game itself on a save with one value that decodes but makes no sense: it starts, says once
// which key is wrong and why, keeps the bad text aside, and plays from everything else.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <functional>
#include <string>

#include "game/records/BakeryTileStatus.h"
#include "game/records/GameStatus.h"
#include "game/records/WorkerManager.h"
#include "game/save/Database.h"
#include "game/save/DatabaseJson.h"
#include "platform/storage/JsonValues.h"
#include "platform/storage/SettingsStore.h"
#include "tests/support/ScratchFolder.h"

namespace {

using bakery::Database;
using bakery::DatabaseJson;
using plat::SettingsStore;

const std::string kBakery = std::string(BAKERY_BINARY_DIR) + "/app/bakery";

struct GameRun {
  // Stays -1 when the command could not be started, so a check for 0 fails then too.
  int status = -1;
  std::string output;
};

// A short headless run straight into the main level.
GameRun play(const std::filesystem::path& folder) {
  // The quotes keep a path with spaces as one shell word. 2>&1 joins both streams, so a log line
  // is found whichever one it went to.
  const std::string command = "'" + kBakery + "' --headless --level Main --steps 20 --data-dir '" +
                              folder.string() + "' 2>&1";
  GameRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  char buf[4096];
  // Reads until the pipe ends, before pclose: a child facing a full pipe that nobody drains would
  // block and never exit.
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) run.output.append(buf, n);
  const int raw = ::pclose(pipe);
  // Death by signal becomes 128 plus its number, as shells report it: an abort (signal 6) gives
  // 134, which cannot pass for a clean 0.
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  return run;
}

// Counts lines that hold both parts, in either order. Two parts on different lines do not count,
// which ties a reason to the key it is about.
int linesWith(const std::string& text, const std::string& a, const std::string& b) {
  int n = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // A last line without a newline still counts; start then lands past the end and stops the
    // loop.
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) ++n;
    start = end + 1;
  }
  return n;
}

// A player some way in: 1,441 coins, floor 1 bought, one hired worker.
void writeSave(const std::filesystem::path& file) {
  auto store = SettingsStore::open(file);
  Database db(*store);
  bakery::GameStatus gs;
  gs.coins = 1441;
  gs.totalEarnings = 3000;
  gs.gems = 12;
  db.save("gs", 0, gs);
  for (int floor = 0; floor < 3; ++floor) {
    bakery::BakeryTileStatus wt;
    // Floors 0 and 1 are unlocked with 7 pans each, and floor 2 is saved but locked, so the
    // counter "wt" is 3 with the highest entry at wt[2].
    wt.unlocked = floor < 2;
    wt.payed = floor == 1 ? 100.0f : 0.0f;
    wt.pans = floor < 2 ? 7 : 0;
    db.save("wt", floor, wt);
  }
  bakery::WorkerManager ai;
  ai.workers = {{0, 0, 2, 0}};
  db.save("ai", 0, ai);
  ASSERT_TRUE(store->commit());
}

// Decodes an entry, replaces one member and encodes it again. The result still decodes, so the
// game has to reject the value itself and not the encoding around it.
std::string withMember(const std::string& text, const std::string& member, plat::Json value) {
  plat::Json json = DatabaseJson::decode(text).value();
  json[member] = std::move(value);
  return Database::compress(plat::dumpJson(json));
}

struct Case {
  const char* name;
  const char* key;     // the entry or counter damaged
  const char* reason;  // what the log line says about it
  std::function<void(SettingsStore&)> damage;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

// Builds the damage step for one member of a record. The lambda holds key and name as pointers, so
// both must outlive the case; string literals do.
auto member(const char* key, const char* name, plat::Json value) {
  return [=](SettingsStore& s) { s.setString(key, withMember(s.getString(key), name, value)); };
}

class DamagedSave : public ::testing::TestWithParam<Case> {
 protected:
  ScratchFolder folder_;
  // Initialised from folder_, which therefore has to be declared first.
  std::filesystem::path file_ = folder_ / SettingsStore::kFileName;
};

TEST_P(DamagedSave, TheGameSaysWhatIsWrongOnceKeepsItAsideAndPlaysFromTheRest) {
  const Case& c = GetParam();
  writeSave(file_);
  std::string bad;
  {
    auto store = SettingsStore::open(file_);
    c.damage(*store);
    // The text set aside is compared as a string, so an integer counter is turned into one:
    // 2147483647 becomes "2147483647". A counter stored as text is read as it stands.
    bad = store->kind(c.key) == SettingsStore::Kind::Integer ? std::to_string(store->getInt(c.key))
                                                             : store->getString(c.key);
    ASSERT_TRUE(store->commit());
  }

  const GameRun run = play(folder_.path());
  ASSERT_EQ(run.status, 0) << run.output;
  // Exactly one line: silence gives 0 and a repeated report gives 2, and both fail.
  EXPECT_EQ(linesWith(run.output, c.key, c.reason), 1) << run.output;

  auto store = SettingsStore::open(file_);
  EXPECT_EQ(store->getString(Database::backupKey(c.key)), bad);
  Database db(*store);
  // Nothing grew from the bad value: three floors, as saved.
  EXPECT_EQ(db.count("wt"), 3);
  const std::string key = c.key;
  // The damaged record is left out of this check, since its old value need not survive; in the
  // other cases the coins must still be the 1441 that writeSave stored.
  if (key != "gs[0]") {
    EXPECT_EQ(db.load<bakery::GameStatus>("gs", 0).coins, 1441.0f);
  }
  if (key != "wt[1]") {
    EXPECT_TRUE(db.load<bakery::BakeryTileStatus>("wt", 1).unlocked);
  }
  EXPECT_EQ(db.load<bakery::WorkerManager>("ai", 0).workers.size(), 1u);
}

// The cases reach a null, values out of range and the floor counter itself. 1e39 is a valid JSON
// number and fits a double, but the largest float is about 3.4e38. The last two leave the floor
// records whole and damage only "wt", so the count of 3 has to come from the entries.
INSTANTIATE_TEST_SUITE_P(
    Values, DamagedSave,
    ::testing::Values(
        Case{"NullCoins", "gs[0]", "coins: expected a number, found null",
             member("gs[0]", "coins", nullptr)},
        Case{"NegativeGems", "gs[0]", "gems: -5.0 is outside", member("gs[0]", "gems", -5)},
        Case{"CoinsPastTheFloatRange", "gs[0]", "coins: number is out of float range",
             member("gs[0]", "coins", 1e39)},
        Case{"PansAtTheCeiling", "wt[1]", "pans: 2147483647 is outside",
             member("wt[1]", "pans", 2147483647)},
        Case{"NegativePans", "wt[0]", "pans: -100 is outside", member("wt[0]", "pans", -100)},
        Case{"HugeFloorCounter", "wt", "was 2147483647, beyond its 3 entries",
             [](SettingsStore& s) { s.setInt("wt", 2147483647); }},
        Case{"FloorCounterAsText", "wt", "is not an integer",
             [](SettingsStore& s) { s.setString("wt", "3"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A floor record lost from the middle is filled once; the counter stays at the floors there are
// instead of growing by one each start.
TEST(GapInTheSave, FiveStartsKeepTheFloorCounter) {
  ScratchFolder folder;
  const auto file = folder / SettingsStore::kFileName;
  writeSave(file);
  {
    auto store = SettingsStore::open(file);
    // Leaves wt[0] and wt[2] with the counter still at 3, a gap that the counter alone does not
    // reveal.
    store->remove("wt[1]");
    ASSERT_TRUE(store->commit());
  }
  // Each start is a new process working on the save the previous one left, so growth of one per
  // start would show as 4 after the first and 8 after the fifth.
  for (int start = 0; start < 5; ++start) {
    const GameRun run = play(folder.path());
    ASSERT_EQ(run.status, 0) << run.output;
    auto store = SettingsStore::open(file);
    EXPECT_EQ(store->getInt("wt"), 3) << "start " << start;
    EXPECT_TRUE(store->has("wt[1]"));
    // A replacement appended at the end would land here instead of in the gap at wt[1].
    EXPECT_FALSE(store->has("wt[3]")) << "start " << start;
  }
}

}  // namespace
