#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "game/core/Database.h"
#include "game/core/GameStatus.h"
#include "game/core/RecordRegistry.h"
#include "platform/storage/SettingsStore.h"
#include "tests/support/ScratchFolder.h"

extern char** environ;

namespace {

using bakery::Database;
using bakery::RecordRegistry;
using plat::SettingsStore;

const std::string kBakery = std::string(BAKERY_BINARY_DIR) + "/app/bakery";

std::uint64_t fromEnv(const char* name, std::uint64_t fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtoull(v, nullptr, 10) : fallback;
}

std::string readAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The game as a child process, its output in a file so a failure can show it.
class Game {
 public:
  Game(const std::vector<std::string>& args, const std::filesystem::path& log) {
    std::vector<char*> argv;
    std::vector<std::string> all{kBakery};
    all.insert(all.end(), args.begin(), args.end());
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    if (posix_spawn(&pid_, kBakery.c_str(), &files, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&files);
  }
  ~Game() {
    if (pid_ > 0 && !waited_) {
      ::kill(pid_, SIGKILL);
      wait();
    }
  }
  bool started() const { return pid_ > 0; }
  // Still running (it must not end by itself before it is killed).
  bool running() {
    int status = 0;
    if (waited_) return false;
    if (::waitpid(pid_, &status, WNOHANG) == 0) return true;
    waited_ = true;
    status_ = status;
    return false;
  }
  void kill() { ::kill(pid_, SIGKILL); }
  int wait() {
    if (!waited_) ::waitpid(pid_, &status_, 0);
    waited_ = true;
    return status_;
  }

 private:
  pid_t pid_ = -1;
  bool waited_ = false;
  int status_ = 0;
};

std::string describe(int status) {
  if (WIFEXITED(status)) return "exited with " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "died of signal " + std::to_string(WTERMSIG(status));
  return "status " + std::to_string(status);
}

// What a check reads from the save.
struct Progress {
  float coins = 0;
  float earnings = 0;
  int floors = 0;
};

// Every entry must decode as its record, strictly; no damage may have been found and set aside;
// every counter covers its entries.
Progress checkSave(const std::filesystem::path& file, const std::string& when) {
  Progress p;
  auto store = SettingsStore::open(file, {}, {.createIfMissing = false});
  EXPECT_EQ(store->status().code, plat::StoreStatus::Code::Ok)
      << when << ": " << store->status().message;
  const RecordRegistry& registry = RecordRegistry::standard();
  for (const auto& key : store->keys()) {
    EXPECT_EQ(key.find(".corrupt"), std::string::npos) << when << ": damage was set aside: " << key;
    if (store->kind(key) == SettingsStore::Kind::Integer) continue;
    const auto entry = RecordRegistry::parseEntryKey(key);
    if (!entry || !registry.find(entry->name)) {
      ADD_FAILURE() << when << ": an entry of no record type: " << key;
      continue;
    }
    EXPECT_GT(store->getInt(entry->name), entry->index) << when << ": counter short of " << key;
    const auto json = Database::decodeJson(store->getString(key));
    if (!json.ok()) {
      ADD_FAILURE() << when << ": " << key << " does not decode: " << json.error();
      continue;
    }
    const auto record = registry.check(entry->name, json.value(), true);
    EXPECT_TRUE(record.ok()) << when << ": " << key << ": " << record.error();
    if (entry->name == "wt") ++p.floors;
    if (key == "gs[0]") {
      p.coins = json.value().value("coins", 0.0f);
      p.earnings = json.value().value("totalEarnings", 0.0f);
    }
  }
  return p;
}

// Earnings and floors only grow; coins fall only by what was spent, so what was spent
// (earnings - coins) only grows too. A lost commit would show as one of them going back.
void expectNoLoss(const Progress& before, const Progress& after, const std::string& when) {
  constexpr float kSlack = 1e-3f;
  EXPECT_GE(after.coins, 0.0f) << when;
  EXPECT_GE(after.earnings + kSlack, before.earnings) << when;
  EXPECT_GE(after.earnings - after.coins + kSlack, before.earnings - before.coins)
      << when << ": coins came back without being earned";
  EXPECT_GE(after.floors, before.floors) << when;
}

// Kills the autoplaying game at random moments, over and over, on one data folder. Replay a
// failure with BAKERY_CRASH_SEED; BAKERY_CRASH_KILLS sets how many kills (scripts/crash-soak).
TEST(CrashSafety, KilledAtAnyMomentTheSaveDecodesStartsAgainAndLosesNothing) {
  ASSERT_TRUE(std::filesystem::exists(kBakery)) << "build the bakery target first: " << kBakery;
  const std::uint64_t seed = fromEnv("BAKERY_CRASH_SEED", std::random_device{}());
  const std::uint64_t kills = fromEnv("BAKERY_CRASH_KILLS", 50);
  std::cout << "crash safety: seed " << seed << ", " << kills
            << " kills (BAKERY_CRASH_SEED=" << seed << " replays)" << std::endl;
  std::mt19937_64 rng(seed);
  // Most kills land mid-game; some during start-up and the first commits.
  std::uniform_int_distribution<int> early(20, 700), late(700, 1500);
  std::bernoulli_distribution startUp(0.3);

  ScratchFolder folder;
  const auto data = folder.path() / "data";
  std::filesystem::create_directory(data);
  const auto file = data / SettingsStore::kFileName;
  const auto log = folder.path() / "bakery.log";
  Progress last;
  for (std::uint64_t k = 1; k <= kills; ++k) {
    const std::string when = "kill " + std::to_string(k) + " (seed " + std::to_string(seed) + ")";
    const int ms = startUp(rng) ? early(rng) : late(rng);
    {
      Game game({"--headless", "--autoplay", "--minutes", "100000", "--seed",
                 std::to_string(seed % 1000 + k), "--data-dir", data.string()},
                log);
      ASSERT_TRUE(game.started());
      std::this_thread::sleep_for(std::chrono::milliseconds(ms));
      ASSERT_TRUE(game.running()) << when << ": the game " << describe(game.wait())
                                  << " before it was killed:\n"
                                  << readAll(log);
      game.kill();
      const int status = game.wait();
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << when;
    }
    if (!std::filesystem::exists(file)) continue;  // killed before its first commit
    const Progress now = checkSave(file, when);
    expectNoLoss(last, now, when);
    if (::testing::Test::HasFailure()) {
      std::cout << "the game's output:\n" << readAll(log) << std::endl;
      return;
    }
    last = now;
  }
  EXPECT_GT(last.earnings, 0.0f) << "the kills left no time to earn anything";

  // Last, a run that ends by itself starts from the killed save and quits cleanly.
  Game final({"--headless", "--autoplay", "--minutes", "0.2", "--data-dir", data.string()}, log);
  const int status = final.wait();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << describe(status) << readAll(log);
  const Progress after = checkSave(file, "after a clean run");
  expectNoLoss(last, after, "after a clean run");
  std::cout << "crash safety: " << kills << " kills, coins " << after.coins << ", earnings "
            << after.earnings << ", floors " << after.floors << std::endl;
}

}  // namespace
