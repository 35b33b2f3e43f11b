/*
 * Checks the table that links save names such as "gs" to record types, along with the entry-key
 * parser and the JSON check built on it. Default records go from the registry through encoding,
 * decoding and the strict check and must come out unchanged. The other tests are tables of
 * accepted and refused keys and JSON texts.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/records/RecordJson.h"
#include "game/records/RecordRegistry.h"
#include "game/save/Database.h"
#include "game/save/DatabaseJson.h"

using bakery::RecordRegistry;

TEST(RecordRegistry, KnowsEveryRecordOfTheCatalogue) {
  // Several names may share a type: ps and wh are both UnlockableStatus, so the type name alone
  // does not identify an entry.
  const std::pair<const char*, const char*> catalogue[] = {
      {"gs", "GameStatus"},
      {"wt", "BakeryTileStatus"},
      {"ps", "UnlockableStatus"},
      {"wh", "UnlockableStatus"},
      {"cm", "CookieMonsterStatus"},
      {"ai", "WorkerManager"},
      {"pm", "PetManager"},
      {"awg", "Goal"},
      {"jls", "Job"},
      {"plu", "PlayerUpgradeProgess"},
      {"osn", "OnboardingStatus"},
  };
  const auto& registry = RecordRegistry::standard();
  for (const auto& [name, type] : catalogue) {
    const auto* t = registry.find(name);
    ASSERT_NE(t, nullptr) << name;
    EXPECT_EQ(t->typeName, type);
    // Defaults encode, decode and pass the strict check unchanged.
    const auto record = t->make();
    EXPECT_EQ(record->typeName(), type);
    const auto json = toJson(*record);
    // Takes the full stored form, not just the JSON, so a member lost in either direction shows up
    // as a difference from json.
    const auto decoded = bakery::DatabaseJson::decode(bakery::Database::encode(*record));
    ASSERT_TRUE(decoded.ok()) << name;
    EXPECT_EQ(decoded.value(), json) << name;
    const auto checked = checkJson(registry, name, json, true);
    ASSERT_TRUE(checked.ok()) << name << ": " << checked.error();
    EXPECT_EQ(toJson(*checked.value()), json);
  }
  EXPECT_EQ(registry.find("zz"), nullptr);
}

TEST(RecordRegistry, ParsesOnlyTheEntryKeysTheSaveWrites) {
  // Only the spelling the save itself produces is accepted. "gs[01]" and "gs[+1]" would be second
  // names for gs[1], and 99999999999 does not fit in a 32-bit int. A negative index does parse.
  const std::pair<const char*, std::optional<std::pair<std::string, int>>> cases[] = {
      {"wt[3]", std::pair<std::string, int>{"wt", 3}},
      {"gs[0]", std::pair<std::string, int>{"gs", 0}},
      {"jls[-1]", std::pair<std::string, int>{"jls", -1}},
      {"gs[0].corrupt", std::nullopt},
      {"gs", std::nullopt},
      {"[0]", std::nullopt},
      {"gs[]", std::nullopt},
      {"gs[01]", std::nullopt},
      {"gs[+1]", std::nullopt},
      {"gs[x]", std::nullopt},
      {"gs[99999999999]", std::nullopt},
      {"gs[1", std::nullopt},
  };
  for (const auto& [key, expected] : cases) {
    const auto parsed = RecordRegistry::parseEntryKey(key);
    // An assertion, because expected is dereferenced below once parsed holds a value.
    ASSERT_EQ(parsed.has_value(), expected.has_value()) << key;
    if (parsed) {
      EXPECT_EQ(parsed->name, expected->first);
      EXPECT_EQ(parsed->index, expected->second);
    }
  }
}

TEST(RecordRegistry, TheCheckNamesWhatIsWrong) {
  const auto& registry = RecordRegistry::standard();
  struct Case {
    const char* name;
    const char* json;
    bool strict;
    const char* mentions;  // nullptr: valid
  };
  // The misspelt "muisc" appears twice: it passes the lenient check and fails the strict one. A
  // whole number is fine for the float coins, but 1.5 is refused for the integer lastSave.
  const Case cases[] = {
      {"gs", R"({"coins":5,"music":false})", true, nullptr},
      {"gs", R"({"coins":5,"muisc":false})", false, nullptr},
      {"gs", R"({"coins":5,"muisc":false})", true, "muisc"},
      {"gs", R"({"coins":"5"})", true, "coins"},
      {"gs", R"({"lastSave":1.5})", true, "lastSave"},
      {"gs", R"([1])", true, "object"},
      {"ai", R"({"workers":[{"tile":1,"index":0,"level":1,"deliverWay":0,"speed":2}]})", true,
       "workers[0].speed"},
      {"ai", R"({"workers":[{"tile":true}]})", true, "tile"},
      {"pm", R"({"ownedPets":[{"tile":1,"index":2}],"equipedPets":[]})", true, nullptr},
      {"osn", R"({"completed":[true,0]})", true, "completed"},
      {"nope", R"({})", true, "nope"},
  };
  for (const auto& c : cases) {
    const auto result = checkJson(registry, c.name, plat::Json::parse(c.json), c.strict);
    if (c.mentions == nullptr) {
      EXPECT_TRUE(result.ok()) << c.json << ": " << result.error();
    } else {
      ASSERT_FALSE(result.ok()) << c.json;
      // Looks for a fragment only, so the wording may change as long as the message names the
      // culprit; for nested records that includes the path, as in workers[0].speed.
      EXPECT_NE(result.error().find(c.mentions), std::string::npos) << result.error();
    }
  }
}
