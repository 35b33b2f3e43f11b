#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/StoreCommitter.h"
#include "platform/storage/SettingsStore.h"
#include "tests/support/FaultyVfs.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestEngine.h"

namespace {

using plat::StoreStatus;
using testsupport::FaultyVfs;

int countOf(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// What is on disk, read by a fresh store with no fault in the way.
struct OnDisk {
  explicit OnDisk(const std::filesystem::path& file) : store(plat::SettingsStore::open(file)) {}
  std::unique_ptr<plat::SettingsStore> store;
};

class FullDisk : public ::testing::Test {
 protected:
  // A run's engine on the folder, with no display.
  std::unique_ptr<testsupport::TestEngine> engine() {
    auto e = std::make_unique<testsupport::TestEngine>(testsupport::EngineSetup{
        .display = plat::EngineOptions::Display::None, .dataDir = folder.path().string()});
    EXPECT_TRUE(e->started()) << e->error();
    return e;
  }
  void play(testsupport::TestEngine& e, int frames) {
    for (int i = 0; i < frames; ++i) e.engine().frame(1.0 / 60.0);
  }
  std::filesystem::path file() const { return folder / plat::SettingsStore::kFileName; }

  ScratchFolder folder;
  FaultyVfs vfs;
};

struct FaultCase {
  const char* name;
  FaultyVfs::Fault fault;
  StoreStatus::Code code;
  const char* says;
};

class FullDiskFaults : public FullDisk, public ::testing::WithParamInterface<FaultCase> {};

// The disk fills or the folder turns read-only mid-game: the game plays on from memory, says so
// once however many frames try again, keeps the last good save whole, and catches up once the
// disk takes writes again.
TEST_P(FullDiskFaults, MidGameTheSaveFailsOnceLoudlyAndCatchesUpLater) {
  const FaultCase& c = GetParam();
  auto e = engine();
  ASSERT_TRUE(e->started());
  plat::SettingsStore& store = e->engine().store();
  store.setInt("coins", 100);
  store.setString("gs[0]", "before");
  play(*e, 2);
  ASSERT_FALSE(store.hasChanges());

  vfs.set(c.fault);
  testing::internal::CaptureStderr();
  for (int i = 0; i < 30; ++i) {
    store.setInt("coins", 101 + i);
    store.setString("gs[0]", "during " + std::to_string(i));
    play(*e, 1);
  }
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_GT(vfs.failedWrites(), 0);
  EXPECT_EQ(store.status().code, c.code);
  EXPECT_EQ(countOf(log, "settings not saved"), 1) << log;
  EXPECT_NE(log.find(c.says), std::string::npos) << log;
  EXPECT_EQ(store.getInt("coins"), 130);  // the game reads its own latest values
  EXPECT_TRUE(store.hasChanges());

  vfs.set(FaultyVfs::Fault::None);
  {
    OnDisk disk(file());
    EXPECT_TRUE(disk.store->status().writable()) << disk.store->status().message;
    EXPECT_EQ(disk.store->getInt("coins"), 100);
    EXPECT_EQ(disk.store->getString("gs[0]"), "before");
  }
  play(*e, 1);
  EXPECT_FALSE(store.hasChanges());
  EXPECT_EQ(store.status().code, StoreStatus::Code::Ok);
  e->shutdown();
  e.reset();
  OnDisk disk(file());
  EXPECT_EQ(disk.store->getInt("coins"), 130);
  EXPECT_EQ(disk.store->getString("gs[0]"), "during 29");
}

INSTANTIATE_TEST_SUITE_P(Save, FullDiskFaults,
                         ::testing::Values(FaultCase{"DiskFull", FaultyVfs::Fault::DiskFull,
                                                     StoreStatus::Code::DiskFull, "full"},
                                           FaultCase{"ReadOnly", FaultyVfs::Fault::ReadOnly,
                                                     StoreStatus::Code::WriteFailed, "readonly"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A folder that is read-only from the start: the game plays from the save it finds there, says
// once that progress will not be kept, and writes nothing.
TEST_F(FullDisk, AReadOnlyFolderAtStartIsPlayedFromAndSaysSoOnce) {
  {
    auto e = engine();
    ASSERT_TRUE(e->started());
    e->engine().store().setInt("coins", 42);
    e->engine().store().setString("gs[0]", "kept");
  }
  vfs.set(FaultyVfs::Fault::ReadOnly);
  testing::internal::CaptureStderr();
  {
    auto e = engine();
    ASSERT_TRUE(e->started());
    EXPECT_EQ(e->engine().store().status().code, StoreStatus::Code::Unavailable);
    EXPECT_EQ(e->engine().store().getInt("coins"), 42) << "played from the save, not from defaults";
    EXPECT_EQ(e->engine().store().getString("gs[0]"), "kept");
    e->engine().store().setInt("coins", 50);
    play(*e, 5);
    EXPECT_EQ(e->engine().store().getInt("coins"), 50);
  }
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(countOf(log, "progress will not be kept"), 1) << log;
  vfs.set(FaultyVfs::Fault::None);
  OnDisk disk(file());
  EXPECT_EQ(disk.store->getInt("coins"), 42);
  EXPECT_EQ(disk.store->getString("gs[0]"), "kept");
}

// Once the folder can be written again, the next commit after the retry interval writes what
// was kept in memory.
TEST_F(FullDisk, AFolderThatBecomesWritableGetsTheProgressKeptMeanwhile) {
  {
    auto store = plat::SettingsStore::open(file());
    store->setInt("coins", 42);
  }
  vfs.set(FaultyVfs::Fault::ReadOnly);
  std::vector<std::string> log;
  auto store = plat::SettingsStore::open(
      file(), [&](std::string_view line) { log.emplace_back(line); }, {.reopenSeconds = 0});
  ASSERT_EQ(store->getInt("coins"), 42);
  store->setInt("coins", 60);
  EXPECT_FALSE(store->commit());
  EXPECT_FALSE(store->commit());
  vfs.set(FaultyVfs::Fault::None);
  EXPECT_TRUE(store->commit());
  EXPECT_EQ(store->status().code, StoreStatus::Code::Ok);
  EXPECT_EQ(log.size(), 2u) << "one line when it could not, one when it could again";
  store.reset();
  EXPECT_EQ(OnDisk(file()).store->getInt("coins"), 60);
}

// The size-limited store stands in for a small disk: a commit that does not fit is refused whole,
// what fitted before stays readable, and freeing room lets the waiting changes out.
TEST_F(FullDisk, ASizeLimitedStoreRefusesWholeCommitsAndRecoversWhenRoomIsFreed) {
  std::vector<std::string> log;
  auto store = plat::SettingsStore::open(
      file(), [&](std::string_view line) { log.emplace_back(line); }, {.maxPages = 16});
  plat::StoreCommitter committer(*store, 0.0);
  store->setInt("coins", 7);
  committer.render();
  ASSERT_FALSE(store->hasChanges()) << store->status().message;

  const std::string big(4096, 'x');
  int refused = 0;
  for (int i = 0; i < 40; ++i) {
    store->setString("wt[" + std::to_string(i) + "]", big + std::to_string(i));
    store->setInt("coins", 8 + i);
    committer.render();
    if (store->hasChanges()) ++refused;
  }
  ASSERT_GT(refused, 0) << "the limit was never reached";
  EXPECT_EQ(store->status().code, StoreStatus::Code::DiskFull);
  int said = 0;
  for (const auto& line : log) said += countOf(line, "settings not saved");
  EXPECT_EQ(said, 1);
  {
    OnDisk disk(file());
    EXPECT_TRUE(disk.store->status().writable()) << disk.store->status().message;
    EXPECT_GE(disk.store->getInt("coins"), 7);
    EXPECT_LT(disk.store->getInt("coins"), 47);
    for (const auto& key : disk.store->keys()) {
      // Each big entry on disk is whole: the text of its index after the filler.
      if (key.rfind("wt[", 0) != 0) continue;
      const std::string index = key.substr(3, key.size() - 4);
      EXPECT_EQ(disk.store->getString(key), big + index);
    }
  }
  for (int i = 0; i < 40; ++i) store->remove("wt[" + std::to_string(i) + "]");
  store->setString("wt[0]", "small");
  committer.commitNow();
  EXPECT_FALSE(store->hasChanges()) << store->status().message;
  EXPECT_EQ(store->status().code, StoreStatus::Code::Ok);
  store.reset();
  OnDisk disk(file());
  EXPECT_EQ(disk.store->getInt("coins"), 47);
  EXPECT_EQ(disk.store->getString("wt[0]"), "small");
  EXPECT_FALSE(disk.store->has("wt[1]"));
}

}  // namespace
