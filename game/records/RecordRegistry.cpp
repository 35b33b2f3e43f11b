/*
 * Builds the one table that ties each saved record name to its type, factory and highest index,
 * and splits entry keys into name and index. The table is filled on the first call of standard()
 * and is const from then on, so pointers that find() returns into it stay valid.
 */
#include "game/records/RecordRegistry.h"

#include <charconv>

#include "game/records/BakeryTileStatus.h"
#include "game/records/CookieMonsterStatus.h"
#include "game/records/GameStatus.h"
#include "game/records/Goal.h"
#include "game/records/Job.h"
#include "game/records/OnboardingStatus.h"
#include "game/records/PetManager.h"
#include "game/records/PlayerOptions.h"
#include "game/records/PlayerUpgradeProgess.h"
#include "game/records/RecordNames.h"
#include "game/records/UnlockableStatus.h"
#include "game/records/WorkerManager.h"

namespace bakery {
namespace {

RecordRegistry makeStandard() {
  namespace n = record_names;
  RecordRegistry r;
  constexpr int kOne = 0;
  constexpr int kList = RecordRegistry::kMaxListIndex;
  r.add<GameStatus>(n::kGameStatus, kOne);
  r.add<BakeryTileStatus>(n::kWorldTile, kList);
  r.add<UnlockableStatus>(n::kPetShop, kList);
  r.add<UnlockableStatus>(n::kWorkersHut, kList);
  r.add<CookieMonsterStatus>(n::kCookieMonster, kList);
  r.add<WorkerManager>(n::kWorkers, kOne);
  r.add<PetManager>(n::kPets, kOne);
  r.add<Goal>(n::kAwardGoals, kList);
  r.add<Job>(n::kJobs, kList);
  r.add<PlayerUpgradeProgess>(n::kPlayerUpgrades, kOne);
  r.add<OnboardingStatus>(n::kOnboarding, kOne);
  r.add<PlayerOptions>(n::kPlayerOptions, kOne);
  // Lookups go by name, not type, so one type may be registered under several names.
  r.add<UnlockableStatus>(n::kUnlockableDefault, kList);
  return r;
}

}  // namespace

const RecordRegistry& RecordRegistry::standard() {
  static const RecordRegistry registry = makeStandard();
  return registry;
}

const RecordRegistry::Type* RecordRegistry::find(std::string_view name) const {
  for (const auto& t : types_) {
    if (t.name == name) return &t;
  }
  return nullptr;
}

int RecordRegistry::maxIndex(std::string_view name) const {
  const Type* type = find(name);
  return type ? type->maxIndex : kMaxListIndex;
}

std::optional<RecordRegistry::EntryKey> RecordRegistry::parseEntryKey(std::string_view key) {
  const auto open = key.find('[');
  // The npos test comes first because open + 3 would wrap around. The size test demands at least
  // one character between the brackets: "wt[3]" has open 2 and size 5, while "wt[]" is one short.
  if (open == std::string_view::npos || open == 0 || key.size() < open + 3 || key.back() != ']') {
    return std::nullopt;
  }
  const std::string_view digits = key.substr(open + 1, key.size() - open - 2);
  int index = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  // Overflow sets ec, and trailing characters as in "3x" leave end short. A negative index such as
  // "-1" still parses, so callers check the sign.
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  // Only the spelling the save itself writes: no "+1", no "01".
  if (std::to_string(index) != digits) return std::nullopt;
  return EntryKey{std::string(key.substr(0, open)), index};
}

}  // namespace bakery
