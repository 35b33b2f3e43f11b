#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/records/Record.h"

namespace bakery {

// Which record type lives under which record name, so a tool can decode any entry of a save.
class RecordRegistry {
 public:
  struct Type {
    std::string name;  // record name, e.g. "wt"
    std::string typeName;
    std::function<std::unique_ptr<Record>()> make;
    int maxIndex = 0;  // the highest index a save can hold under the name
  };

  // Far more floors (and awards, orders) than a game reaches (a floor's price reaches the
  // float's ceiling near 220), and few enough that loading or creating every index below it
  // stays a short piece of work at the start.
  static constexpr int kMaxListIndex = 999;

  struct EntryKey {
    std::string name;
    int index = 0;
  };

  // Every record of the game.
  static const RecordRegistry& standard();

  template <class T>
  void add(std::string name, int maxIndex) {
    types_.push_back(
        {std::move(name), T::kTypeName, [] { return std::make_unique<T>(); }, maxIndex});
  }

  const Type* find(std::string_view name) const;
  // The highest index saved under `name`; names of no record get the list bound.
  int maxIndex(std::string_view name) const;
  const std::vector<Type>& types() const { return types_; }

  // "wt[3]" -> ("wt", 3); anything else (a counter, a backup copy) -> nothing.
  static std::optional<EntryKey> parseEntryKey(std::string_view key);

 private:
  std::vector<Type> types_;
};

}  // namespace bakery
