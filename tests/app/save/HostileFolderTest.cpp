// The game on a folder it cannot write: a read-only mount, and a small disk that is full before
// the game starts. It plays from the save it finds, says once that progress will not be kept, and
// leaves the save as it was. Tests run as root, for whom a folder's own permissions do not stop a
// write: the folder is mounted read-only (or as a small tmpfs) in a mount namespace of its own.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

#include "game/records/BakeryTileStatus.h"
#include "game/records/GameStatus.h"
#include "game/save/Database.h"
#include "platform/storage/SettingsStore.h"
#include "tests/support/ScratchFolder.h"

namespace {

using bakery::Database;
using plat::SettingsStore;

const std::string kBakery = std::string(BAKERY_BINARY_DIR) + "/app/bakery";

struct Shell {
  int status = -1;
  std::string output;
};

Shell sh(const std::string& script) {
  Shell r;
  const std::string command = "sh -c '" + script + "' 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return r;
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, pipe)) > 0;) r.output.append(buf, n);
  const int raw = ::pclose(pipe);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
  return r;
}

std::string readAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// What the autoplay's last line says the player has earned in all.
double earnings(const std::string& output) {
  const std::string key = "earnings ";
  const std::size_t at = output.rfind(key);
  if (at == std::string::npos) return -1.0;
  try {
    return std::stod(output.substr(at + key.size()));
  } catch (const std::exception&) {
    return -1.0;
  }
}

class HostileFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    const Shell probe =
        sh("unshare -m sh -c \"mount -t tmpfs -o size=64k tmpfs " + folder_.path().string() + "\"");
    if (probe.status != 0)
      GTEST_SKIP() << "no private mounts here (needs root and unshare): " << probe.output;
    std::filesystem::create_directories(save_);
    auto store = SettingsStore::open(save_ / SettingsStore::kFileName);
    Database db(*store);
    bakery::GameStatus gs;
    gs.coins = 1441;
    gs.totalEarnings = 3000;
    db.save("gs", 0, gs);
    for (int floor = 0; floor < 2; ++floor) db.save("wt", floor, bakery::BakeryTileStatus{});
    ASSERT_TRUE(store->commit());
  }

  std::string play(const std::filesystem::path& folder) const {
    return "\"" + kBakery + "\" --headless --level Main --autoplay --steps 300 --data-dir " +
           folder.string();
  }
  void expectPlayedFromTheSave(const Shell& run) const {
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_GE(earnings(run.output), 3000.0) << "played from defaults:\n" << run.output;
    EXPECT_EQ(count(run.output, "progress will not be kept"), 1) << run.output;
  }

  ScratchFolder folder_;
  std::filesystem::path save_ = folder_ / "save";
};

TEST_F(HostileFolder, AReadOnlyMountIsPlayedFromAndLeftAsItWas) {
  const auto file = save_ / SettingsStore::kFileName;
  const std::string before = readAll(file);
  const std::string dir = save_.string();
  const Shell run = sh("unshare -m sh -c \"mount --bind " + dir + " " + dir +
                       " && mount -o remount,bind,ro " + dir + " && " + play(save_) + "\"");
  expectPlayedFromTheSave(run);
  EXPECT_EQ(readAll(file), before);
}

TEST_F(HostileFolder, ADiskFullAtTheStartIsPlayedFromAndLosesNothing) {
  const std::string dir = save_.string();
  const std::string disk = (folder_ / "disk").string();
  std::filesystem::create_directories(disk);
  // The save on a 256 KB disk, the rest of it filled; what is on that disk after the game is
  // copied out before the namespace (and its disk) goes.
  const Shell run = sh("unshare -m sh -c \"mount -t tmpfs -o size=256k tmpfs " + disk + " && cp " +
                       dir + "/settings.sqlite3 " + disk + "/ && (dd if=/dev/zero of=" + disk +
                       "/fill bs=1k 2>/dev/null; true) && " + play(disk) + " ; cp " + disk +
                       "/settings.sqlite3 " + dir + "/after.sqlite3\"");
  expectPlayedFromTheSave(run);
  auto after = SettingsStore::open(save_ / "after.sqlite3", {}, {.readOnly = true});
  Database db(*after);
  EXPECT_EQ(db.load<bakery::GameStatus>("gs", 0).coins, 1441.0f);
}

}  // namespace
