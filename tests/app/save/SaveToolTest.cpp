/*
 * Runs the save tool in-process on a small SQLite save in a scratch folder and checks its exit
 * status, its two output streams and what is left on disk. A fixture writes the same mix of sound
 * and damaged entries before each test, then hands the tool its arguments with that folder
 * appended. Tests compare the save before and after a command, either as text through the store or
 * byte for byte. Where the bytes or the number of files matter, the file is read directly, so that
 * the check does not open the store itself.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/SaveTool.h"
#include "game/records/BakeryTileStatus.h"
#include "game/records/GameStatus.h"
#include "game/records/RecordJson.h"
#include "game/save/Database.h"
#include "game/save/DatabaseJson.h"
#include "platform/storage/JsonValues.h"
#include "platform/storage/SettingsStore.h"
#include "tests/support/ScratchFolder.h"

using bakery::Database;
using bakery::DatabaseJson;

namespace {

// The three results of one call, with standard output and standard error kept apart so that a test
// can require one to be empty while the other explains the failure.
struct ToolRun {
  int status;
  std::string out;
  std::string err;
};

std::string readAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Gives each test a scratch folder holding a save of eight keys: the counters gs, wh and wt, the
// records gs[0], wh[0], wt[0] and wt[1], and the backup gs[0].corrupt. Tests that count lines,
// files or records depend on exactly this content, so a key added here changes their numbers.
class SaveTool : public ::testing::Test {
 protected:
  // The store is a local of this method, so it is destroyed before a test body lets the tool open
  // the same file.
  void SetUp() override {
    auto store = plat::SettingsStore::open(file_);
    Database db(*store);
    bakery::GameStatus status;
    // 250.5 and the 1.5 below have exact binary forms, so tests can compare them as text and with
    // plain equality.
    status.coins = 250.5f;
    // Chosen to expose a trip through a double: at this size doubles are 1024 apart, and this
    // number lies 768 past a multiple of 1024, so it would come back changed.
    status.lastSave = -8585834729484375808LL;
    db.save("gs", 0, status);
    bakery::BakeryTileStatus floor;
    floor.unlocked = true;
    floor.wayWork = {1.5f};
    db.save("wt", 0, floor);
    db.save("wt", 1, bakery::BakeryTileStatus{});
    // Written through the store, not the Database, because a record saved by type would decode.
    // The counter wh is then set by hand to match the one entry.
    store->setString("wh[0]", "damaged!");
    store->setInt("wh", 1);
    store->setString("gs[0].corrupt", "old damage");
    // Nothing after this point saves the entries, so a failed commit has to stop the test here.
    ASSERT_TRUE(store->commit());
  }

  // Takes the arguments by value because it appends to them. The folder goes last, so even an
  // empty list reaches the tool as a --data-dir with its value and no command.
  ToolRun run(std::vector<std::string> args) {
    args.push_back("--data-dir");
    args.push_back(folder_.path().string());
    std::ostringstream out, err;
    const int status = app::runSaveTool(args, out, err);
    return {status, out.str(), err.str()};
  }

  // The whole save as text, to tell whether anything changed.
  std::string snapshot() {
    // Opens the store in its ordinary mode, so this suits only saves that are known to be
    // readable. An empty result means that the store has no keys.
    auto store = plat::SettingsStore::open(file_);
    std::string s;
    for (const auto& key : store->keys()) {
      // Both the text and the number are read for each key, so a change in either kind of entry
      // shows without asking which kind it is.
      s += key + "=" + store->getString(key) + "/" + std::to_string(store->getInt(key)) + "\n";
    }
    return s;
  }

  // Reuses one file name and truncates it, so each call replaces the text of the last one. The
  // stream is a temporary that closes at the end of its statement, before the tool is given the
  // path.
  std::filesystem::path writeExport(const std::string& text) {
    const auto path = folder_ / "in.json";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    return path;
  }

  // Has to stay above file_, whose initializer uses it: members are initialized in the order they
  // are declared.
  ScratchFolder folder_;
  std::filesystem::path file_ = folder_ / plat::SettingsStore::kFileName;
};

}  // namespace

TEST_F(SaveTool, ListsEveryKeyWithItsKindAndSize) {
  const ToolRun r = run({"list"});
  EXPECT_EQ(r.status, 0) << r.err;
  std::vector<std::string> lines;
  std::istringstream in(r.out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // Three lines for gs, two for wh and three for wt. The checks below index into the list, so they
  // also fix its order: a counter, then its records, with a backup right after the record it
  // belongs to.
  ASSERT_EQ(lines.size(), 8u) << r.out;
  EXPECT_EQ(lines[0], "gs\tcounter\t1");
  // rfind with position 0 can match only at the start, which makes it a prefix test. The byte
  // count after the tab is left open, as it depends on how the record is encoded.
  EXPECT_EQ(lines[1].rfind("gs[0]\tGameStatus\t", 0), 0u) << lines[1];
  EXPECT_NE(lines[1].find(" bytes"), std::string::npos);
  // The 10 is the length of "old damage", the text stored in SetUp.
  EXPECT_EQ(lines[2], "gs[0].corrupt\tbackup of a damaged entry\t10 bytes");
  EXPECT_EQ(lines[3], "wh\tcounter\t1");
  EXPECT_EQ(lines[4].rfind("wh[0]\tUnlockableStatus (damaged: ", 0), 0u) << lines[4];
  EXPECT_EQ(lines[5].rfind("wt\tcounter\t2", 0), 0u);
  EXPECT_EQ(lines[6].rfind("wt[0]\tBakeryTileStatus\t", 0), 0u) << r.out;
  EXPECT_EQ(lines[7].rfind("wt[1]\tBakeryTileStatus\t", 0), 0u) << r.out;
}

TEST_F(SaveTool, ShowsADecodedRecordInItsSavedOrder) {
  const ToolRun r = run({"show", "wt[0]"});
  ASSERT_EQ(r.status, 0) << r.err;
  // Compares only the beginning, up to bakedGood, so members that come later in the record are not
  // pinned here.
  EXPECT_EQ(
      r.out.rfind("{\n  \"payed\": 0.0,\n  \"unlocked\": true,\n  \"onboardingComplete\": false,\n"
                  "  \"wayWork\": [\n    1.5\n  ],\n  \"waySell\": [],\n  \"bakedGood\": 0,",
                  0),
      0u)
      << r.out;
  const ToolRun gs = run({"show", "gs[0]"});
  EXPECT_NE(gs.out.find("\"coins\": 250.5,"), std::string::npos);
  EXPECT_NE(gs.out.find("\"lastSave\": -8585834729484375808,"), std::string::npos);
  // A counter has no members to show, so the output is just its number and a newline.
  EXPECT_EQ(run({"show", "wt"}).out, "2\n");
}

// Two failure statuses are told apart: 2 when the request itself is wrong, such as an absent key
// or an unknown command, and 1 when the entry exists but its content cannot be decoded.
TEST_F(SaveTool, WrongKeysDamagedEntriesAndWrongCommandsSaySo) {
  const ToolRun missing = run({"show", "wt[7]"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("no entry \"wt[7]\""), std::string::npos) << missing.err;

  const ToolRun damaged = run({"show", "wh[0]"});
  EXPECT_EQ(damaged.status, 1);
  EXPECT_NE(damaged.err.find("wh[0] cannot be decoded"), std::string::npos) << damaged.err;

  // In order: no command, an unknown one, show with too few and too many arguments, export without
  // a target, and an unknown option.
  const std::vector<std::vector<std::string>> wrong = {
      {}, {"frobnicate"}, {"show"}, {"show", "a", "b"}, {"export"}, {"list", "--verbose"},
  };
  for (const auto& args : wrong) {
    const ToolRun r = run(args);
    EXPECT_EQ(r.status, 2) << ::testing::PrintToString(args);
    EXPECT_NE(r.err.find("usage: bakery save"), std::string::npos) << r.err;
  }
  // These calls bypass run(), which would append a second --data-dir and so supply the very value
  // that the first call leaves out. Both calls write to the same err, so the search below covers
  // their joined text.
  std::ostringstream out, err;
  EXPECT_EQ(app::runSaveTool({"list", "--data-dir"}, out, err), 2);
  EXPECT_EQ(app::runSaveTool({"list", "--data-dir", (folder_ / "nowhere").string()}, out, err), 2);
  EXPECT_NE(err.str().find("no save at"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "nowhere")) << "looking creates nothing";
}

TEST_F(SaveTool, ExportResetAndImportBringTheSameSaveBack) {
  // Taken before the export as well, so the comparison after the refused reset also shows that
  // exporting changed nothing.
  const std::string before = snapshot();
  const auto exported = folder_ / "backup.json";
  ASSERT_EQ(run({"export", exported.string()}).status, 0);
  const auto doc = plat::Json::parse(readAll(exported));
  EXPECT_EQ(doc["format"], "bakery-save");
  EXPECT_EQ(doc["entries"]["wt"], 2);
  EXPECT_EQ(doc["entries"]["wt[0]"]["wayWork"], plat::Json::parse("[1.5]"));
  EXPECT_EQ(doc["entries"]["wh[0]"], "damaged!") << "what cannot be decoded is exported as it is";

  // Import checks records, so the damaged one must be fixed first.
  auto fixed = doc;
  // Only the record is removed. The counter wh stays in the document at 1 with no record behind
  // it, and the import still has to succeed.
  fixed["entries"].erase("wh[0]");
  const auto importable = writeExport(plat::dumpJson(fixed, 2));

  const ToolRun refused = run({"reset"});
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(snapshot(), before) << "reset without --yes removes nothing";

  const ToolRun wiped = run({"reset", "--yes"});
  ASSERT_EQ(wiped.status, 0) << wiped.err;
  EXPECT_NE(wiped.out.find("kept in"), std::string::npos);
  // Every key is gone, the counters and the old backup included, so whatever the checks below find
  // must have come from the import.
  EXPECT_EQ(snapshot(), "");

  const ToolRun imported = run({"import", importable.string()});
  ASSERT_EQ(imported.status, 0) << imported.err;
  // Opened only after the import has returned, so the values are read back from the file.
  auto store = plat::SettingsStore::open(file_);
  Database db(*store);
  EXPECT_EQ(db.count("wt"), 2);
  EXPECT_EQ(db.load<bakery::GameStatus>("gs", 0).coins, 250.5f);
  EXPECT_EQ(db.load<bakery::GameStatus>("gs", 0).lastSave, -8585834729484375808LL);
  EXPECT_EQ(db.load<bakery::BakeryTileStatus>("wt", 0).wayWork, std::vector<float>{1.5f});
  EXPECT_EQ(store->getString("gs[0].corrupt"), "old damage");
  EXPECT_FALSE(store->has("wh[0]"));
}

// Each case pairs a file with a piece of the message it must produce. The save is compared after
// every case, so a partial write is reported against the input that caused it.
TEST_F(SaveTool, ABadImportWritesNothingAndNamesTheEntry) {
  const std::string before = snapshot();
  // Supplies a valid format and version, so that a refusal of a wrapped case has to come from its
  // entries.
  const auto wrap = [](const std::string& entries) {
    return R"({"format":"bakery-save","version":1,"entries":)" + entries + "}";
  };
  // The first six cases fail on the file as a whole: its syntax, format, version or the type of
  // entries. The rest fail on one entry, and the expected text starts with that entry's key. A
  // boolean and 1.5 are there because neither may pass for a whole-number counter.
  const std::pair<std::string, const char*> cases[] = {
      {"not json at all", "is not JSON"},
      {R"({"entries":{}})", "not an export"},
      {R"({"format":5})", "not an export"},
      {R"([])", "not an export"},
      {R"({"format":"bakery-save","version":2,"entries":{}})", "version"},
      {R"({"format":"bakery-save","version":1,"entries":[]})", "\"entries\""},
      {wrap(R"({"gs":1,"gs[0]":{"coins":"many"}})"), "gs[0]: GameStatus.coins"},
      {wrap(R"({"gs":1,"gs[0]":{"coinz":1}})"), "gs[0]: GameStatus has no member \"coinz\""},
      {wrap(R"({"wt":1,"wt[0]":"bm90IGd6aXA="})"), "wt[0]: not a valid BakeryTileStatus"},
      {wrap(R"({"wt":true})"), "wt: expected a record"},
      {wrap(R"({"gs":1,"gs[0]":5})"), "gs[0]: a GameStatus is a record, not a number"},
      {wrap(R"({"wt":1.5})"), "wt: expected a record"},
      {wrap(R"({"gs":"one","gs[0]":{}})"), "gs: the counter"},
      {wrap(R"({"wt[0].corrupt":{"a":)" + std::string(100, '[') + std::string(100, ']') + "}}"),
       "wt[0].corrupt: nested deeper"},
  };
  for (const auto& [text, mentions] : cases) {
    const ToolRun r = run({"import", writeExport(text).string()});
    EXPECT_EQ(r.status, 2) << text;
    EXPECT_NE(r.err.find(mentions), std::string::npos) << text << "\n" << r.err;
    EXPECT_EQ(snapshot(), before) << text;
  }
  const ToolRun missing = run({"import", (folder_ / "missing.json").string()});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("cannot read"), std::string::npos);
}

// The import lists two wt records and no wt counter, which gives 2, and one gs record beside a
// counter of 0, which gives 1. Both corrections have to be reported in the output.
TEST_F(SaveTool, ImportCoversRecordsWithTheirCounterAndKeepsTheReplacedSave) {
  const auto in = writeExport(
      R"({"format":"bakery-save","version":1,"entries":{"wt[0]":{"unlocked":true},"wt[1]":{},"gs":0,"gs[0]":{"coins":3}}})");
  const ToolRun r = run({"import", in.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("counter wt was missing; set to 2"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("counter gs raised from 0 to 1"), std::string::npos) << r.out;
  auto store = plat::SettingsStore::open(file_);
  Database db(*store);
  EXPECT_EQ(db.count("wt"), 2);
  EXPECT_TRUE(db.load<bakery::BakeryTileStatus>("wt", 0).unlocked);
  EXPECT_EQ(db.load<bakery::GameStatus>("gs", 0).coins, 3.0f);

  // The save it replaced is in the copy beside it.
  std::filesystem::path copy;
  // Only the start of the copy's name is fixed, so the folder is searched for it. This folder sees
  // a single import, so there is one match to find.
  for (const auto& e : std::filesystem::directory_iterator(folder_.path())) {
    if (e.path().filename().string().rfind("save-before-import-", 0) == 0) copy = e.path();
  }
  ASSERT_FALSE(copy.empty());
  const auto kept = plat::Json::parse(readAll(copy));
  // The imported file has no wh[0], so finding it here proves that the copy was taken from the old
  // save and that its damaged entry was carried over as raw text.
  EXPECT_EQ(kept["entries"]["wh[0]"], "damaged!");
  EXPECT_EQ(kept["entries"]["wt"], 2);
}

// Looking never changes the save: a damaged or foreign file is a clear message and status 2, and
// the file, its folder and what is in them stay as they were.
TEST_F(SaveTool, LookingAtASaveThatCannotBeReadChangesNothing) {
  // Read before the loop overwrites the file. Its first 5000 bytes give a file that begins like a
  // real save but breaks off, while the second case never was one.
  const std::string sound = readAll(file_);
  const std::pair<const char*, std::string> files[] = {
      {"damaged", sound.substr(0, 5000)},
      {"not a database", "hello\n"},
  };
  for (const auto& [what, bytes] : files) {
    std::ofstream(file_, std::ios::binary | std::ios::trunc) << bytes;
    // The first element spells out its type because the bare braces after it give the compiler
    // nothing to deduce the list's type from.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"list"}, {"show", "gs[0]"}, {"export", "-"}}) {
      const ToolRun r = run(args);
      EXPECT_EQ(r.status, 2) << what << " " << args[0];
      EXPECT_NE(r.err.find("is damaged"), std::string::npos) << what << " " << args[0] << r.err;
      EXPECT_EQ(r.out, "") << what << " " << args[0];
      EXPECT_EQ(readAll(file_), bytes) << what;
      int files = 0;
      // Adds 1 for each entry in the folder. The save alone makes 1, so a journal file or a
      // renamed copy left behind would raise the count.
      for (const auto& e : std::filesystem::directory_iterator(folder_.path())) files += e.exists();
      EXPECT_EQ(files, 1) << what << ": nothing moved aside, nothing created";
    }
  }
}

// Reading an SQLite database can leave -wal or -shm files beside it. All three commands run before
// the count, so a leftover from any of them fails the test.
TEST_F(SaveTool, LookingAtASoundSaveLeavesNoFilesBehind) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"list"}, {"show", "gs[0]"}, {"export", "-"}}) {
    EXPECT_EQ(run(args).status, 0);
  }
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder_.path())) files += e.exists();
  EXPECT_EQ(files, 1);
}

TEST_F(SaveTool, ExportingOntoTheSaveItselfIsRefused) {
  const std::string before = readAll(file_);
  // The targets are the save, the name SQLite gives its write-ahead log, and the save spelled with
  // an extra "." in its path. The last one means that comparing the two paths as plain text is not
  // enough.
  for (const std::string& target : {file_.string(), file_.string() + "-wal",
                                    (folder_ / "." / plat::SettingsStore::kFileName).string()}) {
    const ToolRun r = run({"export", target});
    EXPECT_EQ(r.status, 2) << target;
    EXPECT_NE(r.err.find("is the save itself"), std::string::npos) << r.err;
  }
  EXPECT_EQ(readAll(file_), before);
}

// An import stores what the game would have written: every record by its own type, all of its
// members in their order, whatever order or subset the file had.
TEST_F(SaveTool, ImportStoresEachRecordAsItsTypeWritesIt) {
  // The members are given with gems before coins and all others left out. The expected record is a
  // default one with these two set, so the stored entry must carry the defaults for the rest.
  const auto in = writeExport(
      R"({"format":"bakery-save","version":1,"entries":{"gs":1,"gs[0]":{"gems":3,"coins":5}}})");
  ASSERT_EQ(run({"import", in.string()}).status, 0);
  auto store = plat::SettingsStore::open(file_);
  bakery::GameStatus expected;
  expected.coins = 5;
  expected.gems = 3;
  EXPECT_EQ(DatabaseJson::decode(store->getString("gs[0]")).value(), toJson(expected));
}

TEST_F(SaveTool, ImportRefusesWhatNoSaveHoldsAndBringsCountersDownToTheirRecords) {
  const std::string before = snapshot();
  // The second argument puts extra members before entries, so it must end in its own comma when it
  // is not empty.
  const auto wrap = [](const std::string& entries, const std::string& more = "") {
    return R"({"format":"bakery-save","version":1,)" + more + R"("entries":)" + entries + "}";
  };
  // These are valid JSON with the right format and version, refused for unknown names, indexes or
  // values out of range, or size. For the last one, 300 << 10 is 307200, the byte count its
  // message must give.
  const std::pair<std::string, const char*> refused[] = {
      {wrap("{}", R"("comment":"hi",)"), "comment: not a member of an export"},
      {wrap(R"({"gs":1,"gs[0]":{},"cheat":5})"), "cheat: not a key of the save"},
      {wrap(R"({"wt[20000]":{}})"), "wt[20000]: index out of range"},
      {wrap(R"({"gs[1]":{}})"), "gs[1]: index out of range"},
      {wrap(R"({"wt":1,"wt[0]":{"pans":2147483647}})"),
       "wt[0]: BakeryTileStatus.pans: 2147483647 is outside"},
      {wrap(R"({"gs":1,"gs[0]":{"coins":null}})"), "gs[0]: GameStatus.coins: expected a number"},
      {wrap(R"({"ai":1,"ai[0]":{"workers":[{"level":1000000}]}})"), "workers: [0]: level"},
      {wrap(R"({"wt[0].corrupt":")" + std::string(300 << 10, 'x') + R"("})"),
       "wt[0].corrupt: 307200 bytes"},
  };
  for (const auto& [text, mentions] : refused) {
    const ToolRun r = run({"import", writeExport(text).string()});
    // Cuts the text to 200 characters, since one case carries 300 KB that would swamp a failure
    // report.
    EXPECT_EQ(r.status, 2) << text.substr(0, 200);
    EXPECT_NE(r.err.find(mentions), std::string::npos) << text.substr(0, 200) << "\n" << r.err;
    EXPECT_EQ(snapshot(), before);
  }
  // A file far larger than any save is refused before it is read.
  const auto huge = folder_ / "huge.json";
  { std::ofstream(huge, std::ios::binary) << std::string(9u << 20, ' '); }
  // The file is 9 << 20, or 9437184, spaces. That is not valid JSON either, so a message about the
  // size shows that this check came before parsing.
  const ToolRun big = run({"import", huge.string()});
  EXPECT_EQ(big.status, 2);
  EXPECT_NE(big.err.find("more than the"), std::string::npos) << big.err;
  EXPECT_EQ(snapshot(), before);

  // The counters follow the records present in the file: wt claims 2147483647 but has two records
  // and becomes 2, and gs claims 4 with none and becomes 0. Unlike the cases above, this import
  // succeeds.
  const ToolRun lowered = run(
      {"import", writeExport(wrap(R"({"wt":2147483647,"wt[0]":{},"wt[1]":{},"gs":4})")).string()});
  ASSERT_EQ(lowered.status, 0) << lowered.err;
  EXPECT_NE(lowered.out.find("counter wt lowered from 2147483647 to 2"), std::string::npos)
      << lowered.out;
  EXPECT_NE(lowered.out.find("counter gs lowered from 4 to 0"), std::string::npos);
  auto store = plat::SettingsStore::open(file_);
  EXPECT_EQ(store->getInt("wt"), 2);
}
