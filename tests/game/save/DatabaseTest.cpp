/*
 * Exercises Database on an in-memory settings store: records become JSON, gzip and base64 text
 * under keys such as "wt[0]", while a counter under the bare name tells how far the indexes go.
 * The tests follow a record through save and load, then look at missing, empty, damaged and
 * oversized entries and at the storage policies. The last part prepares a store with a wrong
 * counter or a lost entry and opens a new Database on it, because counters are checked at that
 * moment. Much of the checking is done on the store and the log rather than on returned values.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "game/records/BakeryTileStatus.h"
#include "game/records/CookieMonsterStatus.h"
#include "game/records/GameStatus.h"
#include "game/records/Job.h"
#include "game/records/PetManager.h"
#include "game/records/WorkerManager.h"
#include "game/save/Database.h"
#include "platform/storage/Base64.h"
#include "platform/storage/Gzip.h"

using bakery::Database;

namespace {

class DatabaseFixture : public ::testing::Test {
 protected:
  std::unique_ptr<plat::SettingsStore> store_ = plat::SettingsStore::inMemory();
  std::vector<std::string> log_;
  // Declared last because it refers to store_ and its logger writes to log_; both must be built
  // before it and destroyed after it.
  Database db_{*store_, [this](std::string_view line) { log_.emplace_back(line); }};
};

// Undoes the base64 and then the gzip layer without going through Database, so the text compared
// is what the store really holds. Meant for valid entries only: value() is taken unchecked.
std::string plainJson(const std::string& stored) {
  return plat::Gzip::decompress(plat::Base64::decode(stored).value()).value();
}

}  // namespace

TEST_F(DatabaseFixture, CountersGrowOncePerNewIndex) {
  EXPECT_EQ(Database::entryKey("gs", 0), "gs[0]");
  EXPECT_EQ(Database::entryKey("wt", 12), "wt[12]");
  EXPECT_EQ(db_.count("wt"), 0);

  bakery::BakeryTileStatus floor;
  db_.save("wt", 0, floor);
  db_.save("wt", 0, floor);
  EXPECT_EQ(db_.count("wt"), 1);
  // The counter goes up by one for a new index, however far away: index 5 after index 0 gives 2,
  // not 6, and the indexes between are not created.
  db_.save("wt", 5, floor);
  EXPECT_EQ(db_.count("wt"), 2);
  EXPECT_TRUE(store_->has("wt[5]"));
  EXPECT_FALSE(store_->has("wt[1]"));
  EXPECT_EQ(db_.count("gs"), 0) << "counters are per name";
}

TEST_F(DatabaseFixture, LoadingAMissingRecordSavesItsDefaults) {
  const auto status = db_.load<bakery::GameStatus>("gs", 0);
  EXPECT_TRUE(status.music);
  EXPECT_TRUE(status.hideGemCounter);
  EXPECT_EQ(status.coins, 0.0f);
  EXPECT_EQ(db_.count("gs"), 1);
  EXPECT_TRUE(store_->has("gs[0]"));

  // Present but empty counts as missing, and the counter stays.
  store_->setString("wt[0]", "");
  // Sets the counter as if wt[0] had been saved before, so filling the empty entry has to leave it
  // at 1.
  store_->setInt("wt", 1);
  bakery::BakeryTileStatus floor;
  EXPECT_EQ(db_.loadInto("wt", 0, floor), Database::LoadOutcome::Created);
  EXPECT_EQ(db_.count("wt"), 1);
  EXPECT_FALSE(store_->getString("wt[0]").empty());
  // Just one line: creating gs[0] above was normal and logged nothing, while an entry that is
  // present but empty is reported.
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_NE(log_[0].find("wt[0] was empty"), std::string::npos) << log_[0];
}

TEST_F(DatabaseFixture, RecordsWriteTheirMembersInOrderBaseFirst) {
  bakery::BakeryTileStatus floor;
  floor.payed = 12.5f;
  floor.unlocked = true;
  floor.wayWork = {1.5f, 0.1f};
  floor.bakedGood = 3;
  floor.panCookies = {true, false};
  floor.time = 2.25f;
  // Handed over as its base: still saved as what it is.
  const bakery::UnlockableStatus& asBase = floor;
  // The static type here is the base, so saving must go by the object's real type; otherwise
  // wayWork and the members after it would be lost.
  db_.save("wt", 0, asBase);
  EXPECT_EQ(plainJson(store_->getString("wt[0]")),
            R"({"payed":12.5,"unlocked":true,"onboardingComplete":false,"wayWork":[1.5,0.1],)"
            R"("waySell":[],"bakedGood":3,"reward":0,"rewardCollected":false,"pans":0,)"
            R"("AILevel":0,"gemsUnlocked":false,"goldUnlocked":false,"cashierUnlocked":false,)"
            R"("officeUnlocked":false,"podiumUnlocked":false,"podiumPayed":0.0,)"
            R"("portalUnlocked":false,"cookieMonsterUnlocked":false,"monsterAge":0,)"
            R"("monsterDone":false,"goldenPanProgress":0,"maxStock":0,"displayCookies":0,)"
            R"("panAdvance":0,"cashPiles":0,"panCookies":[true,false],"time":2.25})");

  const auto back = db_.load<bakery::BakeryTileStatus>("wt", 0);
  EXPECT_EQ(back.wayWork, (std::vector<float>{1.5f, 0.1f}));
  EXPECT_TRUE(back.waySell.empty());
  EXPECT_EQ(back.panCookies, (std::vector<bool>{true, false}));
  EXPECT_EQ(back.time, 2.25f);
}

TEST_F(DatabaseFixture, DecodesAKnownStoredEntry) {
  // A game status as a standard tool chain would write it: JSON, gzip -9, base64.
  const std::string json =
      R"({"coins":1234.5,"totalEarnings":99999.99,"gotFirstCash":true,"gems":7.0,"music":false,)"
      R"("previousSession":133500000000000000,"lastSave":-8585834729484375808,"sessionCount":4,)"
      R"("dayCount":2})";
  // Made with the same compress() the code uses, so this test pins the JSON text and its reading,
  // not the exact compressed bytes.
  const std::string stored = Database::compress(json);
  store_->setString("gs[0]", stored);
  store_->setInt("gs", 1);
  EXPECT_EQ(Database::decompress(stored).value(), json);

  const auto s = db_.load<bakery::GameStatus>("gs", 0);
  EXPECT_EQ(s.coins, 1234.5f);
  EXPECT_EQ(s.totalEarnings, 99999.99f);
  EXPECT_TRUE(s.gotFirstCash);
  EXPECT_EQ(s.gems, 7.0f);
  EXPECT_FALSE(s.music);
  EXPECT_TRUE(s.sound) << "members the entry lacks keep their defaults";
  EXPECT_EQ(s.previousSession, 133500000000000000);
  EXPECT_EQ(s.lastSave, -8585834729484375808LL);
  EXPECT_EQ(s.sessionCount, 4);
  EXPECT_EQ(s.dayCount, 2);
  // The entry lacks several members, so a load that wrote the filled-in record back would change
  // this text.
  EXPECT_EQ(store_->getString("gs[0]"), stored) << "loading does not rewrite";
}

TEST_F(DatabaseFixture, AwkwardValuesSurviveASaveAndLoad) {
  // Values that break a short or rounded number format: fractions without an exact binary form,
  // both ends of the float range, the smallest denormal, 2^24 - 1 and negative zero.
  const float floats[] = {
      0.1f,        1.0f / 3.0f, FLT_MAX, FLT_MIN, std::numeric_limits<float>::denorm_min(),
      16777215.0f, -0.0f,       1e-7f};
  // A detour through double would show here: it has 53 bits of precision, so the largest 64-bit
  // value would come back as 2^63, which does not even fit.
  const std::int64_t longs[] = {std::numeric_limits<std::int64_t>::min(),
                                std::numeric_limits<std::int64_t>::max(), -8585834729484375808LL};
  for (float f : floats) {
    for (std::int64_t l : longs) {
      bakery::GameStatus s;
      s.coins = f;
      s.gems = f;
      s.lastSave = l;
      // Flipping all bits gives the second field a different value at an equally awkward place:
      // the minimum becomes the maximum and the other way round.
      s.previousSession = ~l;
      s.dayPassed = true;  // working state: not saved
      s.closedTime = 42;
      db_.save("gs", 0, s);
      const auto back = db_.load<bakery::GameStatus>("gs", 0);
      EXPECT_EQ(back.coins, f);
      // -0.0f == 0.0f is true, so the comparison above cannot notice a lost sign.
      EXPECT_EQ(std::signbit(back.coins), std::signbit(f));
      EXPECT_EQ(back.gems, f);
      EXPECT_EQ(back.lastSave, l);
      EXPECT_EQ(back.previousSession, ~l);
      EXPECT_FALSE(back.dayPassed);
      EXPECT_EQ(back.closedTime, 0);
    }
    // A member that may go below zero keeps its sign too.
    bakery::Job j;
    j.timer = -f;
    db_.save("jls", 0, j);
    EXPECT_EQ(db_.load<bakery::Job>("jls", 0).timer, -f);
  }
}

TEST_F(DatabaseFixture, NestedRecordsAndTheirDefaults) {
  // Nothing is stored yet, so this returns the defaults and also writes them; the JSON checked
  // below comes from this load.
  const auto pets = db_.load<bakery::PetManager>("pm", 0);
  ASSERT_EQ(pets.equipedPets.size(), 3u);
  EXPECT_EQ(pets.equipedPets[2].tile, -1);
  EXPECT_EQ(pets.slotPayed, (std::vector<float>{0, 0, 0}));
  EXPECT_EQ(
      plainJson(store_->getString("pm[0]")),
      R"({"slotPayed":[0.0,0.0,0.0],"ownedPets":[],)"
      R"("equipedPets":[{"tile":-1,"index":-1},{"tile":-1,"index":-1},{"tile":-1,"index":-1}]})");

  bakery::WorkerManager workers;
  // Filled in the order tile, index, level, deliverWay, so the second worker has tile 4 and
  // deliverWay 1.
  workers.workers.push_back({1, 2, 3, 0});
  workers.workers.push_back({4, 0, 1, 1});
  db_.save("ai", 0, workers);
  const auto back = db_.load<bakery::WorkerManager>("ai", 0);
  ASSERT_EQ(back.workers.size(), 2u);
  EXPECT_EQ(back.workers[1].tile, 4);
  EXPECT_EQ(back.workers[1].deliverWay, 1);
}

TEST_F(DatabaseFixture, ADamagedEntryIsKeptAsideOnceAndTheOwnerGetsDefaults) {
  const std::string validButWrongShape = Database::compress(R"({"coins":"lots"})");
  // coins is valid and comes before the bad member. A reader that filled the record as it went
  // would leave 5.0 behind, which the check for 0.0f below catches.
  const std::string badMember = Database::compress(R"({"coins":5.0,"music":1})");
  const std::string gz = plat::Gzip::compress("{\"coins\":1.0}").value();
  // A gzip stream ends with a 4-byte checksum and a 4-byte length. Cutting 4 bytes leaves the
  // compressed data whole, so only a check of the trailer finds the damage.
  const std::string truncated = plat::Base64::encode(gz.substr(0, gz.size() - 4));
  // Each case breaks a different layer: base64, gzip, JSON syntax, the top-level kind, a member's
  // kind. The record of another type is well formed in itself but still counts as damage, and the
  // deep nesting must be refused without using up the stack.
  const std::pair<const char*, std::string> cases[] = {
      {"not base64", "this is not base64!"},
      {"base64 of plain text", plat::Base64::encode("{\"coins\":1.0}")},
      {"truncated gzip", truncated},
      {"not json", Database::compress("coins = 5")},
      {"not an object", Database::compress("[1,2,3]")},
      {"wrong member kind", validButWrongShape},
      {"bad second member", badMember},
      {"a record of another type", Database::encode(bakery::BakeryTileStatus{})},
      {"nested far too deep", Database::compress("{\"coins\":" + std::string(100000, '[') +
                                                 std::string(100000, ']') + "}")},
  };
  for (const auto& [name, text] : cases) {
    // Clears the backup of the previous case; otherwise this one's text would land under the next
    // free backup key.
    store_->removeAll();
    log_.clear();
    store_->setString("gs[0]", text);
    store_->setInt("gs", 1);

    bakery::GameStatus status;
    EXPECT_EQ(db_.loadInto("gs", 0, status), Database::LoadOutcome::Damaged) << name;
    EXPECT_EQ(status.coins, 0.0f) << name << ": nothing half-read";
    EXPECT_TRUE(status.music) << name;
    EXPECT_EQ(store_->getString("gs[0].corrupt"), text) << name;
    ASSERT_EQ(log_.size(), 1u) << name;
    EXPECT_NE(log_[0].find("gs[0]"), std::string::npos) << log_[0];
    EXPECT_NE(log_[0].find("gs[0].corrupt"), std::string::npos) << log_[0];

    // The next start finds the same damage: no second copy.
    db_.loadInto("gs", 0, status);
    EXPECT_FALSE(store_->has("gs[0].corrupt2")) << name;
    EXPECT_EQ(db_.count("gs"), 1) << name;
  }

  // A different damage later goes to the next backup rather than over the first.
  store_->setString("gs[0]", "second damage");
  bakery::GameStatus status;
  db_.loadInto("gs", 0, status);
  EXPECT_EQ(store_->getString("gs[0].corrupt2"), "second damage");
  EXPECT_NE(store_->getString("gs[0].corrupt"), "second damage");
}

TEST_F(DatabaseFixture, AHugeEntryIsRefusedNotInflated) {
  // 8 MiB of spaces between two brackets shrink to a small entry but would inflate to 8,388,610
  // bytes.
  const std::string bomb =
      plat::Base64::encode(plat::Gzip::compress("[" + std::string(8u << 20, ' ') + "]").value());
  store_->setString("wt[0]", bomb);
  bakery::BakeryTileStatus floor;
  EXPECT_EQ(db_.loadInto("wt", 0, floor), Database::LoadOutcome::Damaged);
  ASSERT_FALSE(log_.empty());
  // An array would be refused as a record anyway, so the Damaged result alone proves little. The
  // word "limit" shows that the size stopped it.
  EXPECT_NE(log_[0].find("limit"), std::string::npos);
}

TEST_F(DatabaseFixture, TheStoragePolicyDecidesWhatTouchesTheSave) {
  using bakery::DataStorageType;
  struct Case {
    DataStorageType policy;
    bool saves;
    bool loadsStored;
  };
  const Case cases[] = {
      {DataStorageType::LoadAndSave, true, true},
      {DataStorageType::LoadOnly, false, true},
      {DataStorageType::Disabled, false, false},
  };
  for (const auto& c : cases) {
    store_->removeAll();
    bakery::GameStatus fresh;
    // Unlike load(), loadWith() leaves the store empty when the name is not known yet, under all
    // three policies.
    EXPECT_EQ(db_.loadWith<bakery::GameStatus>(c.policy, "gs", 0).coins, 0.0f);
    EXPECT_TRUE(store_->keys().empty()) << "nothing saved yet: defaults without touching the save";

    fresh.coins = 5;
    EXPECT_EQ(db_.saveWith(c.policy, "gs", 0, fresh), c.saves);
    EXPECT_EQ(store_->has("gs[0]"), c.saves);

    // What an earlier run stored.
    Database(*store_).save("wt", 0, bakery::BakeryTileStatus{});
    // Written through a separate Database, which no policy holds back. Under LoadAndSave this
    // replaces the 5 saved above, so 9 is expected wherever stored data is read.
    bakery::GameStatus stored;
    stored.coins = 9;
    Database(*store_).save("gs", 0, stored);
    EXPECT_EQ(db_.loadWith<bakery::GameStatus>(c.policy, "gs", 0).coins,
              c.loadsStored ? 9.0f : 0.0f);

    // A missing index under a known name is created by its load, also when saves are off.
    const auto before = store_->keys().size();
    db_.loadWith<bakery::BakeryTileStatus>(c.policy, "wt", 2);
    EXPECT_EQ(store_->has("wt[2]"), c.loadsStored);
    EXPECT_EQ(store_->keys().size(), before + (c.loadsStored ? 1 : 0));
  }
}

struct CounterCase {
  const char* name;
  std::vector<std::string> entries;  // under "wt", besides "gs[0]"
  // Puts the counter into its starting state; it may also store text there or leave the counter
  // missing.
  std::function<void(plat::SettingsStore&)> counter;
  int count;           // what the counter reads afterwards
  const char* says;    // in the log; empty: nothing is logged
  const char* keptAs;  // the old value kept under "wt.corrupt"; empty: nothing kept
};

// Found by gtest through argument-dependent lookup; it makes a failure show the case's name
// instead of a dump of the struct's bytes.
void PrintTo(const CounterCase& c, std::ostream* os) {
  *os << c.name;
}

class DatabaseCounters : public ::testing::TestWithParam<CounterCase> {};

// A counter is checked against its entries when the save is opened: one that would hide them or
// reach past them is rebuilt from them; a counter above a lost entry is fine (the owner fills it).
TEST_P(DatabaseCounters, AreRepairedFromTheEntriesOnce) {
  const CounterCase& c = GetParam();
  auto store = plat::SettingsStore::inMemory();
  for (const auto& key : c.entries)
    store->setString(key, Database::encode(bakery::BakeryTileStatus{}));
  store->setString("gs[0]", Database::encode(bakery::GameStatus{}));
  store->setInt("gs", 1);
  // Must run before the Database below is built, since opening is what compares counters with
  // entries.
  c.counter(*store);
  std::vector<std::string> log;
  Database db(*store, [&](std::string_view line) { log.emplace_back(line); });
  EXPECT_EQ(db.count("wt"), c.count);
  EXPECT_EQ(db.count("gs"), 1);
  if (*c.says) {
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(c.says), std::string::npos) << log[0];
  } else {
    // front() on an empty vector is undefined, but gtest evaluates the streamed message only when
    // the check fails, and then the log has a line.
    EXPECT_TRUE(log.empty()) << log.front();
  }
  EXPECT_EQ(store->getString("wt.corrupt"), c.keptAs);

  log.clear();
  // A second open of the same store must find nothing left to report, so a repaired counter has to
  // be written back and not just corrected in memory.
  Database again(*store, [&](std::string_view line) { log.emplace_back(line); });
  EXPECT_EQ(again.count("wt"), c.count);
  EXPECT_TRUE(log.empty()) << log.front();
}

const std::vector<std::string> kThree = {"wt[0]", "wt[1]", "wt[2]"};
// Captures n by value, because the returned function runs long after this call has ended.
auto counterOf(std::int64_t n) {
  return [n](plat::SettingsStore& s) { s.setInt("wt", n); };
}

// With entries 0 to 2 the right counter is 3. A lower, negative or missing one is raised without a
// backup; a higher one or a text is replaced and its old value kept under wt.corrupt. With wt[0]
// and wt[2] a counter of 3 stays, as it is the highest index plus one even though only two entries
// exist. wt[10000] is reported and not counted, so the counter stays 1.
INSTANTIATE_TEST_SUITE_P(
    Save, DatabaseCounters,
    ::testing::Values(
        CounterCase{"Sound", kThree, counterOf(3), 3, "", ""},
        CounterCase{"BelowItsEntries", kThree, counterOf(1), 3,
                    "counter wt was 1 below its 3 entries", ""},
        CounterCase{"Negative", kThree, counterOf(-5), 3, "below its 3 entries", ""},
        CounterCase{"Missing", kThree, [](plat::SettingsStore&) {}, 3, "below its 3 entries", ""},
        CounterCase{"Huge", kThree, counterOf(2147483647), 3,
                    "counter wt was 2147483647, beyond its 3 entries; rebuilt as 3", "2147483647"},
        CounterCase{"PastTheHighestEntry", kThree, counterOf(10), 3, "beyond its 3 entries", "10"},
        CounterCase{"AboveALostEntry", {"wt[0]", "wt[2]"}, counterOf(3), 3, "", ""},
        CounterCase{"StoredAsText", kThree, [](plat::SettingsStore& s) { s.setString("wt", "3"); },
                    3, "counter wt is not an integer; rebuilt from its 3 entries as 3", "3"},
        CounterCase{"NoEntries", {}, counterOf(7), 0, "beyond its 0 entries", "7"},
        CounterCase{"AnEntryPastTheHighestIndex",
                    {"wt[0]", "wt[10000]"},
                    counterOf(1),
                    1,
                    "wt[10000] is beyond the highest index",
                    ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A missing floor below the counter is filled once by its owner and the counter stays put;
// before, each start raised the counter by one and created one more empty floor, forever.
TEST(DatabaseGaps, FillingAGapBelowTheCounterDoesNotRaiseIt) {
  auto store = plat::SettingsStore::inMemory();
  {
    Database db(*store);
    for (int i = 0; i < 3; ++i) db.save("wt", i, bakery::BakeryTileStatus{});
  }
  // Removed behind Database's back, so the counter stays at 3 with only two entries under it.
  store->remove("wt[1]");
  for (int start = 0; start < 5; ++start) {
    Database db(*store);
    ASSERT_EQ(db.count("wt"), 3) << "start " << start;
    // The bound is read again on each pass, so a counter that grew while the gap was filled would
    // also lengthen this loop. On the first start the load of index 1 creates the missing floor;
    // later starts find all three.
    for (int i = 0; i < db.count("wt"); ++i) db.load<bakery::BakeryTileStatus>("wt", i);
    EXPECT_EQ(db.count("wt"), 3) << "start " << start;
    EXPECT_TRUE(store->has("wt[1]"));
  }
  // A new floor past the others still counts.
  Database db(*store);
  // Index 3 is not below the counter of 3, so this is a new entry and raises it to 4.
  db.save("wt", 3, bakery::BakeryTileStatus{});
  EXPECT_EQ(db.count("wt"), 4);
}
