/*
 * Checks the on-disk layout of DatabaseFile byte by byte: keys are added through the class, the
 * file is closed, and its raw bytes are compared with offsets worked out by hand. A 16-byte header
 * holds the positions of the first and last key list; a list has room for 16 keys and links to its
 * neighbours, and key texts lie outside the lists. The later tests feed in damaged or foreign
 * files, or a path that cannot be opened, and expect a log line and unchanged bytes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "game/save/DatabaseDiagnostic.h"
#include "game/save/DatabaseFile.h"
#include "game/save/DatabaseList.h"
#include "tests/support/ScratchFolder.h"

using bakery::DatabaseFile;

namespace {

std::string readAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void writeAll(const std::filesystem::path& p, const std::string& bytes) {
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before anyone reopens it.
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// Reads the file's bytes the way a hex dump would, independent of the code under test.
std::int64_t i64(const std::string& b, std::size_t at) {
  // Offsets such as 20 are not multiples of 8, so the bytes are copied rather than read through a
  // pointer. There is no bounds check: at + 8 must not exceed b.size(), which is why the tests
  // assert the size first.
  std::int64_t v = 0;
  std::memcpy(&v, b.data() + at, 8);
  return v;
}
std::int32_t i32(const std::string& b, std::size_t at) {
  std::int32_t v = 0;
  std::memcpy(&v, b.data() + at, 4);
  return v;
}

void putI64(std::string& b, std::size_t at, std::int64_t v) {
  std::memcpy(b.data() + at, &v, 8);
}

constexpr std::size_t kHeader = 16;
// 4 bytes of count, 8 of previous, 8 of next, then 16 records of 28 bytes: 20 + 448 = 468.
constexpr std::size_t kList = 468;
constexpr std::size_t kKey = 28;
// Skips the list's count and links. For the first list, at 16, record 1 starts at 16 + 20 + 28 =
// 64; the offset of the key's text sits 4 bytes into the record.
std::size_t keyRecord(std::size_t list, std::size_t i) {
  return list + 20 + i * kKey;
}

class KeyDirectory : public ::testing::Test {
 protected:
  // Each call builds a new object on the same path, so a later one knows only what an earlier one
  // left on disk. The logger captures this, so the object must not outlive the fixture.
  DatabaseFile file() {
    return DatabaseFile(path_, [this](std::string_view line) { log_.emplace_back(line); });
  }

  ScratchFolder folder_;
  // Must stay below folder_: members are initialised in declaration order and this one is built
  // from it.
  std::filesystem::path path_ = folder_ / DatabaseFile::kFileName;
  std::vector<std::string> log_;
};

}  // namespace

TEST_F(KeyDirectory, AFreshFileHoldsAZeroHeader) {
  auto db = file();
  ASSERT_TRUE(db.open());
  EXPECT_TRUE(db.open()) << "already open";
  db.close();
  // Without a key there is no list, and both header offsets stay 0.
  EXPECT_EQ(readAll(path_), std::string(16, '\0'));
}

TEST_F(KeyDirectory, TheFirstKeyPutsAListAfterTheHeaderAndItsTextAfterTheList) {
  auto db = file();
  ASSERT_TRUE(db.open());
  db.setKeyElement("wt", 0, "ignored");
  db.close();
  const std::string b = readAll(path_);
  // 16 + 468 + 3 = 487: the text starts at 484 and takes one length byte plus two letters.
  ASSERT_EQ(b.size(), kHeader + kList + 3);
  EXPECT_EQ(i64(b, 0), 16);
  EXPECT_EQ(i64(b, 8), 16);
  EXPECT_EQ(i32(b, 16), 1);
  EXPECT_EQ(i64(b, 20), 0);
  EXPECT_EQ(i64(b, 28), 0);
  EXPECT_EQ(i32(b, keyRecord(16, 0)), 0);
  EXPECT_EQ(i64(b, keyRecord(16, 0) + 4), 484);
  EXPECT_EQ(i64(b, keyRecord(16, 0) + 12), 0);
  EXPECT_EQ(i64(b, keyRecord(16, 0) + 20), 0);
  EXPECT_EQ(b.substr(20 + 28, 15 * kKey), std::string(15 * kKey, '\0')) << "unused records";
  EXPECT_EQ(b.substr(484), std::string("\x02wt", 3));
}

TEST_F(KeyDirectory, TheSeventeenthKeyStartsASecondListLinkedBothWays) {
  auto db = file();
  ASSERT_TRUE(db.open());
  std::vector<std::string> keys;
  for (int i = 0; i < 17; ++i) keys.push_back("key" + std::to_string(i));
  for (const auto& k : keys) db.setKeyElement(k, 0, "");
  db.close();

  const std::string b = readAll(path_);
  std::size_t texts = 0;
  // The 1 is the length byte. key0 to key9 take 5 bytes each and key10 to key15 take 6, 86 in all,
  // so the second list starts at 16 + 468 + 86 = 570.
  for (int i = 0; i < 16; ++i) texts += 1 + keys[static_cast<std::size_t>(i)].size();
  const std::size_t second = kHeader + kList + texts;
  ASSERT_EQ(b.size(), second + kList + 1 + keys[16].size());
  EXPECT_EQ(i64(b, 0), 16);
  EXPECT_EQ(i64(b, 8), static_cast<std::int64_t>(second));
  EXPECT_EQ(i32(b, 16), 16);
  EXPECT_EQ(i64(b, 20), 0) << "first list has no previous";
  EXPECT_EQ(i64(b, 28), static_cast<std::int64_t>(second));
  EXPECT_EQ(i32(b, second), 1);
  EXPECT_EQ(i64(b, second + 4), 16);
  EXPECT_EQ(i64(b, second + 12), 0);
  const auto textAt = static_cast<std::size_t>(i64(b, keyRecord(second, 0) + 4));
  EXPECT_EQ(textAt, second + kList);
  EXPECT_EQ(b.substr(textAt), "\x05key16");
  // The first list's texts were not written again.
  EXPECT_EQ(i64(b, keyRecord(16, 15) + 4),
            static_cast<std::int64_t>(kHeader + kList + texts - 1 - keys[15].size()));

  // Reopened, every key is found and nothing grows.
  auto again = file();
  ASSERT_TRUE(again.open());
  for (const auto& k : keys) {
    // A known key is matched by its text, so no record or text is added; the element index and
    // value leave no trace in the bytes either.
    again.setKeyElement(k, 3, "x");
    EXPECT_EQ(again.keyItems(k), 0);
  }
  again.close();
  EXPECT_EQ(readAll(path_), b);
  EXPECT_TRUE(log_.empty());
}

TEST_F(KeyDirectory, TheDiagnosticWritesThreeKeysOnce) {
  // The second start meets its three keys already in place, so the size stays 484 + 3 * 2 = 490.
  for (int start = 0; start < 2; ++start) {
    bakery::DatabaseDiagnostic diagnostic(path_);
    diagnostic.onCreate();
    diagnostic.onAppQuit();
    EXPECT_FALSE(diagnostic.file().isOpen());
  }
  const std::string b = readAll(path_);
  ASSERT_EQ(b.size(), 490u);
  EXPECT_EQ(i32(b, 16), 3);
  EXPECT_EQ(i64(b, keyRecord(16, 0) + 4), 484);
  EXPECT_EQ(i64(b, keyRecord(16, 1) + 4), 486);
  EXPECT_EQ(i64(b, keyRecord(16, 2) + 4), 488);
  // The literal is split because a, b and c are hex digits and would otherwise be swallowed by the
  // \x01 escape.
  EXPECT_EQ(b.substr(484), std::string("\x01"
                                       "a\x01"
                                       "b\x01"
                                       "c",
                                       6));
}

TEST_F(KeyDirectory, ATruncatedOrForeignFileIsLoggedAndLeftAlone) {
  // The base for most cases: one list with two keys, 484 + 2 * 2 = 488 bytes.
  std::string valid;
  {
    auto db = file();
    db.open();
    db.setKeyElement("a", 0, "");
    db.setKeyElement("b", 0, "");
    db.close();
    valid = readAll(path_);
  }
  std::string loop = valid;
  putI64(loop, 28, 16);  // the list's next is itself
  std::string badText = valid;
  putI64(badText, keyRecord(16, 1) + 4, 1 << 20);
  std::string badCount = valid;
  // The low byte of the count; 99 is more than the 16 records a list can hold.
  badCount[16] = 99;
  std::string textInList = valid;  // rewriting the list in place would overwrite this text
  // Record 5 is unused and starts at 36 + 5 * 28 = 176. The text put there is well formed and
  // within the file, so a check against the file size alone would accept it.
  textInList.replace(keyRecord(16, 5), 2, std::string("\x01q", 2));
  putI64(textInList, keyRecord(16, 1) + 4, static_cast<std::int64_t>(keyRecord(16, 5)));
  std::string listsOverlap = valid + std::string(kList, '\0');
  // The second list would span 100 to 568, which fits in the 956 bytes; only comparing the two
  // lists shows the overlap.
  putI64(listsOverlap, 28, 100);  // a second list starting inside the first
  putI64(listsOverlap, 8, 100);
  std::string hugeText = valid;
  hugeText[484] = '\xff';  // a length prefix that runs on
  hugeText += std::string("\xff\xff\x7f", 3);

  const std::pair<const char*, std::string> cases[] = {
      {"shorter than a header", std::string("\x10\0\0", 3)},
      {"a text file", std::string(600, 't')},
      {"header without its list", valid.substr(0, 16)},
      {"cut inside the list", valid.substr(0, 300)},
      {"cut inside the texts", valid.substr(0, valid.size() - 1)},
      {"list linked to itself", loop},
      {"key text outside the file", badText},
      {"too many keys", badCount},
      {"endless text length", hugeText},
      {"key text inside a list", textInList},
      {"lists over each other", listsOverlap},
  };
  for (const auto& [name, bytes] : cases) {
    writeAll(path_, bytes);
    log_.clear();
    auto db = file();
    // Either answer from open() is accepted. What counts is that the key is not added, the bytes
    // stay the same and something is logged.
    if (db.open()) {
      db.setKeyElement("z", 0, "");
      EXPECT_EQ(db.keyItems("z"), 0) << name;
      db.close();
    }
    EXPECT_EQ(readAll(path_), bytes) << name << ": the file must not be changed";
    EXPECT_FALSE(log_.empty()) << name << ": the problem must be logged";

    // The diagnostic adds keys on its own at start, so it has to hold back from the same file too.
    std::vector<std::string> diagLog;
    bakery::DatabaseDiagnostic diagnostic(path_,
                                          [&](std::string_view l) { diagLog.emplace_back(l); });
    diagnostic.onCreate();
    diagnostic.onAppQuit();
    EXPECT_EQ(readAll(path_), bytes) << name;
    EXPECT_FALSE(diagLog.empty()) << name;
  }
}

TEST_F(KeyDirectory, AnUnopenableFileReportsFalse) {
  DatabaseFile db(folder_ / "missing" / DatabaseFile::kFileName,
                  [this](std::string_view line) { log_.emplace_back(line); });
  EXPECT_FALSE(db.open());
  EXPECT_FALSE(db.isOpen());
  EXPECT_EQ(db.keyItems("a"), 0);
  db.setKeyElement("a", 0, "");  // closed: nothing happens
  // One line for the whole sequence: calls on the closed object do not each add another.
  EXPECT_EQ(log_.size(), 1u);
}
