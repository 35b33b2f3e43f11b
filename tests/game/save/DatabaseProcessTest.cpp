/*
 * Checks that a committed save can be read from outside the process that wrote it. The first test
 * forks, lets the child save and commit, waits for it to end and compares what the parent then
 * loads. The second pulls an entry out of the file with command-line tools and checks its JSON
 * text. Both write the same sample record into a scratch folder of their own.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/records/BakeryTileStatus.h"
#include "game/records/GameStatus.h"
#include "game/save/Database.h"
#include "platform/storage/SettingsStore.h"
#include "tests/support/ScratchFolder.h"

using bakery::Database;

namespace {

// Child and parent each build this record, so the expected values need no channel between them.
// sound is on by default; switching it off shows that a stored value came back.
bakery::GameStatus sampleStatus() {
  bakery::GameStatus s;
  s.coins = 1234.56f;
  s.gems = 0.1f;
  s.playerLevel = 7;
  s.lastSave = -8585834729484375808LL;
  s.previousSession = 133520000000000000LL;
  s.sound = false;
  return s;
}

// Collects standard output until the pipe closes. The exit status is dropped, so a failed command
// shows up as missing text in the caller's comparison.
std::string run(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buf[4096];
  std::size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
  pclose(pipe);
  return out;
}

}  // namespace

TEST(SaveAcrossProcesses, WhatOneProcessCommitsTheNextOneReads) {
  ScratchFolder folder;
  const auto file = folder / plat::SettingsStore::kFileName;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  // A gtest failure recorded in the child would be lost with it, so the child reports through its
  // exit code alone.
  if (child == 0) {
    auto store = plat::SettingsStore::open(file);
    Database db(*store);
    db.save("gs", 0, sampleStatus());
    bakery::BakeryTileStatus floor;
    floor.wayWork = {3.5f};
    db.save("wt", 0, floor);
    db.save("wt", 1, floor);
    const bool ok = store->commit();
    // Leave without destructors: the file alone must carry the save.
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  // Opening the store before the child has ended could read the file ahead of the commit.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);

  auto store = plat::SettingsStore::open(file);
  Database db(*store);
  EXPECT_EQ(db.count("wt"), 2);
  EXPECT_EQ(db.count("gs"), 1);
  const auto s = db.load<bakery::GameStatus>("gs", 0);
  const auto expected = sampleStatus();
  EXPECT_EQ(s.coins, expected.coins);
  EXPECT_EQ(s.gems, expected.gems);
  EXPECT_EQ(s.playerLevel, 7);
  EXPECT_EQ(s.lastSave, expected.lastSave);
  EXPECT_EQ(s.previousSession, expected.previousSession);
  EXPECT_FALSE(s.sound);
  EXPECT_EQ(db.load<bakery::BakeryTileStatus>("wt", 1).wayWork, std::vector<float>{3.5f});
}

TEST(SaveAcrossProcesses, StandardToolsDecodeAnEntry) {
  if (std::system("command -v sqlite3 base64 gunzip >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "sqlite3, base64 or gunzip is not installed";
  }
  ScratchFolder folder;
  const auto file = folder / plat::SettingsStore::kFileName;
  {
    auto store = plat::SettingsStore::open(file);
    Database db(*store);
    db.save("gs", 0, sampleStatus());
    ASSERT_TRUE(store->commit());
  }
  const std::string json =
      run("sqlite3 '" + file.string() +
          "' \"SELECT value FROM settings WHERE key = 'gs[0]'\" | base64 -d | gunzip");
  // rfind at position 0 is a prefix test. The float nearest to 1234.56 is 1234.56005859375, yet
  // the entry must hold the short form.
  EXPECT_EQ(json.rfind(R"({"coins":1234.56,"totalEarnings":0.0,"gotFirstCash":false,)", 0), 0u)
      << json;
  EXPECT_NE(json.find(R"("gems":0.1,)"), std::string::npos) << json;
  EXPECT_NE(json.find(R"("lastSave":-8585834729484375808,)"), std::string::npos) << json;
  EXPECT_NE(json.find(R"("hideGemCounter":true})"), std::string::npos) << json;
  EXPECT_EQ(run("sqlite3 '" + file.string() +
                "' \"SELECT typeof(value) FROM settings WHERE key = 'gs'\""),
            "integer\n");
}
