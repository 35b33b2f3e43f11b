#include "game/records/RecordRegistry.h"

#include <charconv>
#include <limits>

#include "game/records/BakeryTileStatus.h"
#include "game/records/CookieMonsterStatus.h"
#include "game/records/GameStatus.h"
#include "game/records/Goal.h"
#include "game/records/Job.h"
#include "game/records/OnboardingStatus.h"
#include "game/records/PetManager.h"
#include "game/records/PlayerUpgradeProgess.h"
#include "game/records/RecordNames.h"
#include "game/records/UnlockableStatus.h"
#include "game/records/WorkerManager.h"

namespace bakery {
namespace {

// Members of `json` that the record's own form does not have, searched through nested objects
// and arrays of objects. Optional rather than empty-for-none: a member may be named "".
std::optional<std::string> firstUnknown(const plat::Json& json, const plat::Json& known,
                                        const std::string& at) {
  for (const auto& [name, value] : json.items()) {
    const auto it = known.find(name);
    const std::string path = at.empty() ? name : at + "." + name;
    if (it == known.end()) return path;
    if (value.is_object() && it->is_object()) {
      if (auto deeper = firstUnknown(value, *it, path)) return deeper;
    }
    if (value.is_array() && it->is_array() && !it->empty() && it->front().is_object()) {
      for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_object()) continue;
        const auto& shape = i < it->size() ? (*it)[i] : it->front();
        auto deeper = firstUnknown(value[i], shape, path + "[" + std::to_string(i) + "]");
        if (deeper) return deeper;
      }
    }
  }
  return std::nullopt;
}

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
  if (open == std::string_view::npos || open == 0 || key.size() < open + 3 || key.back() != ']') {
    return std::nullopt;
  }
  const std::string_view digits = key.substr(open + 1, key.size() - open - 2);
  int index = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  // Only the spelling the save itself writes: no "+1", no "01".
  if (std::to_string(index) != digits) return std::nullopt;
  return EntryKey{std::string(key.substr(0, open)), index};
}

plat::Outcome<std::unique_ptr<Record>> RecordRegistry::check(std::string_view name,
                                                             const plat::Json& json,
                                                             bool strict) const {
  using Result = plat::Outcome<std::unique_ptr<Record>>;
  const Type* type = find(name);
  if (type == nullptr)
    return Result::failure("no record type is saved under \"" + std::string(name) + "\"");
  if (!json.is_object()) {
    return Result::failure("a " + type->typeName + " is a JSON object, not " + json.type_name());
  }
  auto record = type->make();
  try {
    record->read(json);
  } catch (const plat::JsonValueError& e) {
    return Result::failure(type->typeName + "." + e.what());
  }
  if (strict) {
    if (auto unknown = firstUnknown(json, record->toJson(), "")) {
      return Result::failure(type->typeName + " has no member \"" + *unknown + "\"");
    }
  }
  return Result::success(std::move(record));
}

}  // namespace bakery
