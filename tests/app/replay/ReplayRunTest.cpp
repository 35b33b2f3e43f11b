#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/replay/RecordFile.h"
#include "content/data/ContentDir.h"
#include "platform/storage/SettingsStore.h"
#include "tests/support/ScratchFolder.h"

namespace app {
namespace {

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

// The game as `bakery ARGS` runs it, in this process.
Outcome bakery(const std::vector<std::string>& args) {
  const ParseResult parsed = parseCommandLine(args);
  Outcome o;
  if (!parsed.error.empty()) {
    o.status = 2;
    o.err = parsed.error;
    return o;
  }
  std::ostringstream out, err;
  o.status = run(parsed.options, out, err);
  o.out = out.str();
  o.err = err.str();
  return o;
}

// The checksum of every game minute a replay printed ("replay 01:00  step 3000  checksum <hex>").
std::vector<std::string> minuteChecksums(const std::string& out) {
  std::vector<std::string> sums;
  std::istringstream lines(out);
  const std::string mark = "  checksum ";
  for (std::string line; std::getline(lines, line);) {
    const auto at = line.find(mark);
    if (line.rfind("replay ", 0) == 0 && at != std::string::npos)
      sums.push_back(line.substr(at + mark.size(), 16));
  }
  return sums;
}

// Every entry of the save in `folder`, as "key=value" lines.
std::string saveOf(const std::filesystem::path& folder) {
  plat::SettingsStoreOptions look;
  look.readOnly = true;
  auto store = plat::SettingsStore::open(folder / plat::SettingsStore::kFileName, {}, look);
  std::string all;
  for (const std::string& key : store->keys())
    all +=
        key + "=" +
        (store->kind(key) == plat::SettingsStore::Kind::Text ? store->getString(key)
                                                             : std::to_string(store->getInt(key))) +
        "\n";
  return all;
}

// A record made once for the suite: three game minutes of autoplay on a new game.
class ReplayRun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new ScratchFolder;
    recorded_ = new Outcome(
        bakery({"--headless", "--autoplay", "--minutes", "3", "--seed", "11", "--data-dir",
                (*folder_ / "recorded").string(), "--record", record().string()}));
  }
  static void TearDownTestSuite() {
    delete recorded_;
    delete folder_;
  }
  static std::filesystem::path record() { return *folder_ / "run.rec"; }
  static ScratchFolder* folder_;
  static Outcome* recorded_;
};
ScratchFolder* ReplayRun::folder_ = nullptr;
Outcome* ReplayRun::recorded_ = nullptr;

TEST_F(ReplayRun, AnAutoplayRunReplaysHeadlessWithTheSameChecksumsAndSave) {
  ASSERT_EQ(recorded_->status, 0) << recorded_->err;
  const Outcome replay = bakery(
      {"--replay", record().string(), "--verify", "--data-dir", (*folder_ / "replayed").string()});
  ASSERT_EQ(replay.status, 0) << replay.out << replay.err;
  EXPECT_EQ(minuteChecksums(replay.out).size(), 3u) << replay.out;
  EXPECT_EQ(replay.out.find("DIFFERS"), std::string::npos) << replay.out;
  EXPECT_NE(replay.out.find("verified: 180 checksums"), std::string::npos) << replay.out;
  // The replay's save holds what the recorded run's did (its clock followed the record, so even
  // the dates agree).
  const std::string recorded = saveOf(*folder_ / "recorded");
  EXPECT_NE(recorded.find("wt[1]="), std::string::npos) << "floor 1 was never saved";
  EXPECT_EQ(saveOf(*folder_ / "replayed"), recorded);
  // A second replay prints the same sums as the first.
  const Outcome again = bakery({"--replay", record().string()});
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(minuteChecksums(again.out), minuteChecksums(replay.out));
}

TEST_F(ReplayRun, ARunFromASavedGameReplaysFromThatSave) {
  ASSERT_EQ(recorded_->status, 0) << recorded_->err;
  // The recorded run's save is the start of a second record, played on without autoplay.
  const auto second = *folder_ / "second.rec";
  const Outcome rec = bakery({"--headless", "--steps", "200", "--data-dir",
                              (*folder_ / "recorded").string(), "--record", second.string()});
  ASSERT_EQ(rec.status, 0) << rec.err;
  const auto r = RecordFile::read(second);
  ASSERT_TRUE(r) << r.error();
  EXPECT_FALSE(r.value().save.empty());
  const Outcome replay = bakery({"--replay", second.string(), "--verify"});
  EXPECT_EQ(replay.status, 0) << replay.out << replay.err;
  // And the replay never writes into a folder that already holds a save.
  const Outcome refused =
      bakery({"--replay", second.string(), "--data-dir", (*folder_ / "recorded").string()});
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("already holds one"), std::string::npos) << refused.err;
}

TEST_F(ReplayRun, VerifyFindsTheFirstStepThatDiffers) {
  ASSERT_EQ(recorded_->status, 0) << recorded_->err;
  auto r = RecordFile::read(record());
  ASSERT_TRUE(r) << r.error();
  ReplayRecord changed = r.value();
  changed.checksums[41] ^= 1;  // the sum after step 42 * 50
  const auto path = *folder_ / "changed.rec";
  ASSERT_EQ(RecordFile::write(changed, path), "");
  const Outcome replay = bakery({"--replay", path.string(), "--verify", "--steps", "3000"});
  EXPECT_EQ(replay.status, 1);
  EXPECT_NE(replay.out.find("differs from the record first at step 2100"), std::string::npos)
      << replay.out;
}

TEST_F(ReplayRun, ARecordOfOtherContentIsRefused) {
  ASSERT_EQ(recorded_->status, 0) << recorded_->err;
  // The same content but for one price.
  const auto data = *folder_ / "data";
  std::filesystem::copy(content::contentDir(), data);
  {
    std::ifstream in(data / "prices.json");
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto at = text.find_first_of("123456789");
    ASSERT_NE(at, std::string::npos);
    text[at] = text[at] == '9' ? '8' : static_cast<char>(text[at] + 1);
    std::ofstream(data / "prices.json", std::ios::trunc) << text;
  }
  content::setContentDir(data);
  const Outcome replay = bakery({"--replay", record().string()});
  content::setContentDir({});
  EXPECT_EQ(replay.status, 2);
  EXPECT_NE(replay.err.find("recorded with other game content"), std::string::npos) << replay.err;
  EXPECT_EQ(replay.out, "");
}

}  // namespace
}  // namespace app
