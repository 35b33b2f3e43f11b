#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "game/records/GameStatus.h"
#include "game/records/RecordJson.h"
#include "game/records/RecordRegistry.h"
#include "game/save/Database.h"
#include "game/save/DatabaseJson.h"
#include "platform/storage/SettingsStore.h"
#include "tests/support/GameProcess.h"
#include "tests/support/ScratchFolder.h"

namespace {

using bakery::Database;
using bakery::DatabaseJson;
using bakery::RecordRegistry;
using plat::SettingsStore;

std::uint64_t fromEnv(const char* name, std::uint64_t fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtoull(v, nullptr, 10) : fallback;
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
    const auto json = DatabaseJson::decode(store->getString(key));
    if (!json.ok()) {
      ADD_FAILURE() << when << ": " << key << " does not decode: " << json.error();
      continue;
    }
    const auto record = checkJson(registry, entry->name, json.value(), true);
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

// The step a "committed step N" line names, or -1 for any other line.
long long committedStep(const std::string& line) {
  constexpr std::string_view kPrefix = "committed step ";
  if (line.rfind(kPrefix, 0) != 0) return -1;
  return std::atoll(line.c_str() + kPrefix.size());
}

// Kills the autoplaying game over and over on one data folder, each time after a random number
// of game steps: the game prints "committed step N" after each write of its save, and the kill
// follows the first line past the chosen step. Kills land at the game's own moments (and,
// with the game running on while the kill is sent, anywhere in its step), never at wall-clock
// times, so a slow or busy machine sees the same runs as a fast one. Replay a failure with
// BAKERY_CRASH_SEED; BAKERY_CRASH_KILLS sets how many kills (scripts/crash-soak).
TEST(CrashSafety, KilledAtAnyMomentTheSaveDecodesStartsAgainAndLosesNothing) {
  ASSERT_TRUE(std::filesystem::exists(GameProcess::binary()))
      << "build the bakery target first: " << GameProcess::binary();
  const std::uint64_t seed = fromEnv("BAKERY_CRASH_SEED", std::random_device{}());
  const std::uint64_t kills = fromEnv("BAKERY_CRASH_KILLS", 50);
  std::cout << "crash safety: seed " << seed << ", " << kills
            << " kills (BAKERY_CRASH_SEED=" << seed << " replays)" << std::endl;
  std::mt19937_64 rng(seed);
  // Some kills land while the game starts (before its first write, or at once), most mid-game.
  std::discrete_distribution<int> when({10, 20, 70});
  std::uniform_int_distribution<long long> startUp(1, 300), midGame(300, 2500);

  ScratchFolder folder;
  const auto data = folder.path() / "data";
  std::filesystem::create_directory(data);
  const auto file = data / SettingsStore::kFileName;
  Progress last;
  long long stepsCommitted = 0;
  for (std::uint64_t k = 1; k <= kills; ++k) {
    const std::string when_ = "kill " + std::to_string(k) + " (seed " + std::to_string(seed) + ")";
    const int moment = when(rng);
    const long long target = moment == 0 ? 0 : moment == 1 ? startUp(rng) : midGame(rng);
    std::string output;
    {
      GameProcess game({"--headless", "--autoplay", "--minutes", "100000", "--print-commits",
                        "--seed", std::to_string(seed % 1000 + k), "--data-dir", data.string()});
      ASSERT_TRUE(game.started());
      if (target > 0) {
        long long seen = -1;
        const bool reached = game.waitForLine([&](const std::string& line) {
          seen = committedStep(line);
          return seen >= target;
        });
        ASSERT_TRUE(reached) << when_ << ": the game " << GameProcess::describe(game.wait())
                             << " before step " << target << ":\n"
                             << game.output();
        stepsCommitted += seen;
      }
      game.signal(SIGKILL);
      const int status = game.wait();
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
          << when_ << ": " << GameProcess::describe(status) << "\n"
          << game.output();
      output = game.output();
    }
    if (!std::filesystem::exists(file)) continue;  // killed before its first commit
    const Progress now = checkSave(file, when_);
    expectNoLoss(last, now, when_);
    if (::testing::Test::HasFailure()) {
      std::cout << "the game's output:\n" << output << std::endl;
      return;
    }
    last = now;
  }
  EXPECT_GT(last.earnings, 0.0f) << stepsCommitted << " steps committed and nothing earned";

  // Last, a run that ends by itself starts from the killed save and quits cleanly.
  GameProcess final({"--headless", "--autoplay", "--minutes", "0.2", "--data-dir", data.string()});
  const int status = final.wait();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << GameProcess::describe(status) << final.output();
  const Progress after = checkSave(file, "after a clean run");
  expectNoLoss(last, after, "after a clean run");
  std::cout << "crash safety: " << kills << " kills after " << stepsCommitted
            << " committed steps in all, coins " << after.coins << ", earnings " << after.earnings
            << ", floors " << after.floors << std::endl;
}

}  // namespace
