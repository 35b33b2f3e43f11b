#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/storage/SettingsStore.h"
#include "tests/support/ScratchFolder.h"

using plat::SettingsStore;
using plat::StoreStatus;

namespace {

std::string readAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void writeAll(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

// Runs SQL on a file directly, the way a player with the sqlite3 tool would.
void sql(const std::filesystem::path& file, const char* statement) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* err = nullptr;
  EXPECT_EQ(sqlite3_exec(db, statement, nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
  sqlite3_free(err);
  sqlite3_close(db);
}

class SettingsStoreFile : public ::testing::Test {
 protected:
  std::unique_ptr<SettingsStore> open(SettingsStore::Options options = {}) {
    return SettingsStore::open(
        file_, [this](std::string_view line) { log_.emplace_back(line); }, options);
  }

  ScratchFolder folder_;
  std::filesystem::path file_ = folder_ / SettingsStore::kFileName;
  std::vector<std::string> log_;
};

}  // namespace

TEST(SettingsStore, MissingAndMismatchedKeysReadAsDefaults) {
  auto store = SettingsStore::inMemory();
  EXPECT_FALSE(store->has("wt"));
  EXPECT_EQ(store->getInt("wt"), 0);
  EXPECT_EQ(store->getString("wt[0]"), "");
  store->setString("text", "abc");
  store->setInt("number", 7);
  EXPECT_EQ(store->getInt("text"), 0);
  EXPECT_EQ(store->getString("number"), "");
  EXPECT_EQ(store->kind("text"), SettingsStore::Kind::Text);
  EXPECT_EQ(store->kind("number"), SettingsStore::Kind::Integer);
  store->setInt("text", 3);  // a key holds one value: the later kind replaces the earlier
  EXPECT_EQ(store->kind("text"), SettingsStore::Kind::Integer);
  store->remove("number");
  EXPECT_EQ(store->keys(), std::vector<std::string>{"text"});
  EXPECT_TRUE(store->commit());
  EXPECT_FALSE(store->hasChanges());
}

TEST_F(SettingsStoreFile, OnlyCommittedChangesReachTheFile) {
  auto writer = open();
  writer->setString("gs[0]", "H4sI");
  writer->setInt("gs", 1);
  writer->setString("looks-like-a-number", "0123");
  writer->setInt("big", -8585834729484375808LL);

  // A second reader sees the file, not the first store's memory.
  EXPECT_FALSE(open()->has("gs"));
  ASSERT_TRUE(writer->commit());
  writer->setInt("gs", 2);  // not committed

  auto reader = open();
  EXPECT_EQ(reader->getString("gs[0]"), "H4sI");
  EXPECT_EQ(reader->getInt("gs"), 1);
  EXPECT_EQ(reader->kind("looks-like-a-number"), SettingsStore::Kind::Text);
  EXPECT_EQ(reader->getString("looks-like-a-number"), "0123");
  EXPECT_EQ(reader->getInt("big"), -8585834729484375808LL);

  writer->remove("gs[0]");
  ASSERT_TRUE(writer->commit());
  auto later = open();
  EXPECT_FALSE(later->has("gs[0]"));
  EXPECT_EQ(later->getInt("gs"), 2);
  EXPECT_EQ(later->status().code, StoreStatus::Code::Ok);
  EXPECT_TRUE(log_.empty());
}

TEST_F(SettingsStoreFile, AFailedCommitWritesNothingKeepsTheChangesAndReportsOnce) {
  {
    auto store = open();
    store->setString("kept", "before");
    ASSERT_TRUE(store->commit());
  }
  auto store = open({.createIfMissing = true, .maxPages = 4});
  const std::string big(64 * 1024, 'x');
  store->setString("kept", "after");
  for (int i = 0; i < 8; ++i) store->setString("big" + std::to_string(i), big);
  EXPECT_FALSE(store->commit());
  EXPECT_FALSE(store->commit());
  EXPECT_EQ(store->status().code, StoreStatus::Code::DiskFull);
  EXPECT_EQ(log_.size(), 1u) << "a repeated failure is reported once";
  EXPECT_TRUE(store->hasChanges());
  EXPECT_EQ(store->getString("kept"), "after");  // the game goes on with its values

  auto other = SettingsStore::open(file_);
  EXPECT_EQ(other->getString("kept"), "before") << "the transaction is all or nothing";
  EXPECT_FALSE(other->has("big0"));

  // Once the big values are gone the retry carries the rest.
  for (int i = 0; i < 8; ++i) store->remove("big" + std::to_string(i));
  EXPECT_TRUE(store->commit());
  EXPECT_EQ(store->status().code, StoreStatus::Code::Ok);
  EXPECT_EQ(SettingsStore::open(file_)->getString("kept"), "after");
}

TEST_F(SettingsStoreFile, ADamagedFileIsMovedAsideAndAFreshOneStarted) {
  std::string validDb;
  {
    auto store = SettingsStore::open(folder_ / "model.sqlite3");
    store->setString("k", std::string(5000, 'v'));
    store->commit();
  }
  validDb = readAll(folder_ / "model.sqlite3");
  ASSERT_GT(validDb.size(), 4096u);
  std::string scrambled = validDb;
  for (std::size_t i = 4096; i < scrambled.size(); ++i) scrambled[i] = static_cast<char>(i * 7);

  const std::pair<const char*, std::string> cases[] = {
      {"not a database", "this is a text file, not a database\n"},
      {"header only", validDb.substr(0, 100)},
      {"scrambled pages", scrambled},
  };
  for (const auto& [name, bytes] : cases) {
    std::filesystem::remove_all(folder_.path());
    std::filesystem::create_directories(folder_.path());
    writeAll(file_, bytes);
    log_.clear();
    auto store = open();
    EXPECT_EQ(store->status().code, StoreStatus::Code::Recovered) << name;
    EXPECT_EQ(log_.size(), 1u) << name;
    ASSERT_FALSE(store->movedAsideTo().empty()) << name;
    EXPECT_EQ(readAll(store->movedAsideTo()), bytes) << name << ": moved, not changed";
    store->setInt("fresh", 1);
    EXPECT_TRUE(store->commit()) << name;
    EXPECT_EQ(open()->getInt("fresh"), 1) << name;
  }
}

// Another program's database under our name: taking it over (adding a table, turning on WAL) or
// moving it away would both damage somebody's file. It is refused and left exactly as it was.
TEST_F(SettingsStoreFile, SomebodyElsesDatabaseIsLeftUntouched) {
  const char* cases[] = {
      "CREATE TABLE notes (id INTEGER, text TEXT); INSERT INTO notes VALUES (1, 'hello')",
      "CREATE TABLE settings (name TEXT, amount REAL); INSERT INTO settings VALUES ('a', 1)",
  };
  for (const char* schema : cases) {
    std::filesystem::remove_all(folder_.path());
    std::filesystem::create_directories(folder_.path());
    sql(file_, schema);
    const std::string before = readAll(file_);
    log_.clear();
    {
      auto store = open();
      EXPECT_EQ(store->status().code, StoreStatus::Code::NotOurs) << schema;
      EXPECT_NE(store->status().message.find("left untouched"), std::string::npos);
      EXPECT_TRUE(store->movedAsideTo().empty());
      store->setInt("coins", 3);
      EXPECT_FALSE(store->commit());
      EXPECT_EQ(store->getInt("coins"), 3) << "the game goes on from memory";
    }
    EXPECT_EQ(log_.size(), 1u) << schema;
    EXPECT_EQ(readAll(file_), before) << schema;
    EXPECT_FALSE(std::filesystem::exists(folder_ / "settings.sqlite3-wal")) << schema;
  }
}

// One bad page used to cost the whole file: every row that still reads is carried over, and the
// log says what was kept and what was lost.
TEST_F(SettingsStoreFile, ADamagedFileKeepsEveryRowThatStillReads) {
  const std::string filler(900, 'x');
  {
    auto store = open();
    for (int i = 0; i < 40; ++i)
      store->setString("wt[" + std::to_string(i) + "]", "v" + std::to_string(i) + filler);
    store->setInt("wt", 40);
    ASSERT_TRUE(store->commit());
  }
  // Zero the page that holds one of the rows in the middle.
  std::string bytes = readAll(file_);
  const std::size_t at = bytes.find("v17" + filler);
  ASSERT_NE(at, std::string::npos);
  const std::size_t page = at / 4096 * 4096;
  std::fill(bytes.begin() + static_cast<long>(page), bytes.begin() + static_cast<long>(page + 4096),
            '\0');
  writeAll(file_, bytes);

  log_.clear();
  auto store = open();
  EXPECT_EQ(store->status().code, StoreStatus::Code::Recovered);
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_NE(log_[0].find("salvaged"), std::string::npos) << log_[0];
  EXPECT_NE(log_[0].find("wt[17]"), std::string::npos) << log_[0];
  EXPECT_FALSE(store->has("wt[17]"));
  int kept = 0;
  for (int i = 0; i < 40; ++i) {
    const std::string key = "wt[" + std::to_string(i) + "]";
    if (!store->has(key)) continue;
    ++kept;
    EXPECT_EQ(store->getString(key), "v" + std::to_string(i) + filler);
  }
  EXPECT_GE(kept, 30) << "only the rows of the bad page are lost";
  EXPECT_TRUE(store->has("wt[0]"));
  EXPECT_TRUE(store->has("wt[39]"));
  EXPECT_EQ(store->getInt("wt"), 40);
  // Carried over into the fresh file, and the damaged one kept as it was.
  store.reset();
  EXPECT_EQ(open()->getString("wt[39]"), "v39" + filler);
}

TEST_F(SettingsStoreFile, RowsOfOtherTypesAreLeftAlone) {
  open()->commit();  // creates the table
  sql(file_, "INSERT INTO settings VALUES ('ratio', 0.5), ('blob', x'00ff'), ('name', 'baker')");
  {
    auto store = open();
    EXPECT_FALSE(store->has("ratio"));
    EXPECT_EQ(store->getString("name"), "baker");
    store->setInt("new", 1);
    store->setString("blob", "the game's");  // a key the file holds as a blob
    EXPECT_TRUE(store->commit());
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(
      db,
      "SELECT count(*) FROM settings WHERE (key = 'ratio' AND typeof(value) = 'real') "
      "OR (key = 'blob' AND typeof(value) = 'blob')",
      -1, &st, nullptr);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(st, 0), 2);
  sqlite3_finalize(st);
  sqlite3_close(db);
  EXPECT_EQ(open()->getInt("new"), 1);
}

TEST_F(SettingsStoreFile, AnUnopenableFileLeavesTheStoreInMemory) {
  file_ = folder_ / "no-such-folder" / SettingsStore::kFileName;
  auto store = open();
  EXPECT_EQ(store->status().code, StoreStatus::Code::Unavailable);
  EXPECT_EQ(log_.size(), 1u);
  store->setInt("coins", 5);
  EXPECT_EQ(store->getInt("coins"), 5);
  EXPECT_FALSE(store->commit());
  EXPECT_FALSE(store->commit());
  EXPECT_EQ(log_.size(), 1u);
}

TEST_F(SettingsStoreFile, OpeningWithoutCreateLeavesNoFile) {
  auto store = open({.createIfMissing = false});
  EXPECT_EQ(store->status().code, StoreStatus::Code::Unavailable);
  EXPECT_FALSE(std::filesystem::exists(file_));
}

// A damaged frame in the write-ahead log makes SQLite drop every commit after it without a word;
// a crash that tore the last commit is a normal rollback. Only the first is reported, and the log
// is copied aside before SQLite starts it afresh.
TEST_F(SettingsStoreFile, ADamagedLogThatDropsCommitsIsReported) {
  const auto crashed = folder_ / "crashed";
  std::filesystem::create_directories(crashed);
  auto live = open();
  for (int i = 1; i <= 5; ++i) {
    live->setInt("earnings", i);
    ASSERT_TRUE(live->commit());
  }
  // What a crash leaves: the file and its log, copied while the game still has them open.
  std::filesystem::copy_file(file_, crashed / "model.sqlite3");
  const std::string wal = readAll(folder_ / "settings.sqlite3-wal");
  ASSERT_GT(wal.size(), 3u * (24 + 4096));
  live.reset();

  struct Case {
    const char* name;
    std::string log;
    std::int64_t earnings;
    bool reported;
  };
  std::string damaged = wal;
  damaged[32 + (24 + 4096) + 24 + 100] ^= 0x40;  // inside the second frame's page
  const Case cases[] = {
      {"sound", wal, 5, false},
      {"torn at the end", wal.substr(0, wal.size() - 100), 4, false},
      {"damaged in the middle", damaged, 0, true},
  };
  for (const Case& c : cases) {
    const auto dir = folder_ / c.name;
    std::filesystem::create_directories(dir);
    const auto file = dir / SettingsStore::kFileName;
    std::filesystem::copy_file(crashed / "model.sqlite3", file);
    writeAll(dir / "settings.sqlite3-wal", c.log);
    std::vector<std::string> log;
    auto store = SettingsStore::open(file, [&](std::string_view l) { log.emplace_back(l); });
    if (c.earnings > 0) {
      EXPECT_EQ(store->getInt("earnings"), c.earnings) << c.name;
    }
    EXPECT_LT(store->getInt("earnings"), 5 + (c.reported ? 0 : 1)) << c.name;
    int said = 0;
    for (const auto& line : log)
      said += line.find("write-ahead log is damaged") != std::string::npos;
    EXPECT_EQ(said, c.reported ? 1 : 0) << c.name;
    bool copied = false;
    for (const auto& e : std::filesystem::directory_iterator(dir))
      copied |= e.path().filename().string().find("-wal.damaged-") != std::string::npos;
    EXPECT_EQ(copied, c.reported) << c.name;
  }
}
