#include "fuzz/entries/RecordDecoderFuzz.h"

#include <memory>

#include "fuzz/entries/Findings.h"
#include "game/records/RecordJson.h"
#include "game/records/RecordRegistry.h"
#include "game/save/Database.h"
#include "game/save/DatabaseJson.h"
#include "platform/storage/Base64.h"
#include "platform/storage/Gzip.h"
#include "platform/storage/JsonValues.h"
#include "platform/storage/SettingsStore.h"

namespace bakery::fuzz {
namespace {

// Same bound the save uses for one record.
constexpr std::size_t kMaxRecordBytes = 4u << 20;

std::string formOf(const Record& record) {
  return plat::dumpJson(toJson(record));
}

// A record that decoded must save and load back to the same saved form.
void expectRoundTrip(const RecordRegistry::Type& type, const Record& record, Findings& found) {
  const std::string encoded = Database::encode(record);
  auto again = type.make();
  if (const auto decoded = Database::decode(encoded, *again); !decoded) {
    found.add("a decoded " + type.typeName + " reads back after saving", decoded.error());
    return;
  }
  found.expect(formOf(*again) == formOf(record),
               "a decoded " + type.typeName + " saves and loads to the same form", formOf(record));
}

void decodeJsonAsEveryType(const plat::Json& json, Findings& found) {
  const auto& registry = RecordRegistry::standard();
  for (const auto& type : registry.types()) {
    for (bool strict : {false, true}) {
      auto checked = checkJson(registry, type.name, json, strict);
      if (!checked.ok()) continue;
      expectRoundTrip(type, *checked.value(), found);
      if (strict) {
        // What an import accepts as it stands, the game must load as it stands.
        auto loaded = type.make();
        const auto decoded = Database::decode(Database::compress(plat::dumpJson(json)), *loaded);
        found.expect(decoded.ok(), "a record the import accepts loads in the game",
                     type.typeName + ": " + decoded.error());
        if (decoded) {
          found.expect(formOf(*loaded) == formOf(*checked.value()),
                       "import and game read a record alike", type.typeName);
        }
      }
    }
  }
}

// The save reads its own text straight into the fields; whatever that reader takes, reading the
// parsed value must take alike.
void readTextAsEveryType(std::string_view text, Findings& found) {
  const auto parsed = plat::parseJson(text);
  for (const auto& type : RecordRegistry::standard().types()) {
    auto direct = type.make();
    std::size_t members = 0;
    if (!direct->readText(text, members)) continue;
    if (!parsed.ok()) {
      found.add("text the direct reader takes parses", type.typeName);
      continue;
    }
    auto viaValue = type.make();
    try {
      const std::size_t valueMembers = readJson(*viaValue, parsed.value());
      found.expect(valueMembers == members, "both readers count the same members", type.typeName);
      found.expect(formOf(*viaValue) == formOf(*direct), "both readers read a record alike",
                   type.typeName);
    } catch (const std::exception& e) {
      found.add("what the direct reader takes, the value reader takes",
                type.typeName + ": " + e.what());
    }
  }
}

void decodeStoredText(std::string_view text, bool everyType, Findings& found) {
  const auto& registry = RecordRegistry::standard();
  for (const auto& type : registry.types()) {
    if (!everyType && &type != &registry.types().front()) break;
    auto record = type.make();
    if (const auto decoded = Database::decode(text, *record)) {
      expectRoundTrip(type, *record, found);
    } else {
      found.expect(!decoded.error().empty(), "a refused entry says why", type.typeName);
    }
  }
}

// The game's own load: a damaged entry gives the defaults and its text is kept aside, untouched.
void loadFromStore(std::string_view text, bool everyType, Findings& found) {
  const auto& registry = RecordRegistry::standard();
  for (const auto& type : registry.types()) {
    if (!everyType && &type != &registry.types().front()) break;
    auto store = plat::SettingsStore::inMemory();
    int logged = 0;
    Database db(*store, [&](std::string_view) { ++logged; });
    const std::string key = Database::entryKey(type.name, 0);
    store->setString(key, std::string(text));
    store->setInt(type.name, 1);

    auto record = type.make();
    const std::string defaults = formOf(*record);
    switch (db.loadInto(type.name, 0, *record)) {
      case Database::LoadOutcome::Loaded:
        found.expect(!text.empty(), "an empty entry is never loaded", type.typeName);
        break;
      case Database::LoadOutcome::Created:
        found.expect(text.empty(), "only a missing or empty entry is created", type.typeName);
        found.expect(formOf(*record) == defaults, "a created record holds the defaults");
        break;
      case Database::LoadOutcome::Damaged:
        found.expect(formOf(*record) == defaults, "a damaged record gives the defaults",
                     type.typeName);
        found.expect(store->getString(Database::backupKey(key)) == text,
                     "a damaged entry is kept under its backup key", type.typeName);
        found.expect(logged > 0, "a damaged entry is logged", type.typeName);
        break;
    }
    found.expect(db.count(type.name) == 1, "loading never changes the counter", type.typeName);
  }
}

}  // namespace

std::string RecordDecoderFuzz::run(std::string_view input) {
  Findings found;

  // Strict Base64 accepts only what the encoder writes, so a decoded text re-encodes to itself.
  if (auto bytes = plat::Base64::decode(input)) {
    found.expect(plat::Base64::encode(bytes.value()) == input, "base64 decoding is canonical");
  }
  // An entry that does not get as far as JSON fails the same way for every type: one will do.
  const bool reachesJson = DatabaseJson::decode(input).ok();
  decodeStoredText(input, reachesJson, found);
  loadFromStore(input, reachesJson, found);

  // The inner layers, reached directly: random bytes rarely survive Base64 and a GZip checksum.
  if (auto inflated = plat::Gzip::decompress(input, kMaxRecordBytes)) {
    found.expect(inflated.value().size() <= kMaxRecordBytes, "inflating stays within its bound");
    auto deflated = plat::Gzip::compress(inflated.value());
    auto back = deflated.ok() ? plat::Gzip::decompress(deflated.value(), kMaxRecordBytes)
                              : plat::Outcome<std::string>::failure(deflated.error());
    found.expect(back.ok() && back.value() == inflated.value(), "gzip round trip");
    if (auto json = plat::parseJson(inflated.value())) decodeJsonAsEveryType(json.value(), found);
    readTextAsEveryType(inflated.value(), found);
  }
  if (auto json = plat::parseJson(input)) decodeJsonAsEveryType(json.value(), found);
  readTextAsEveryType(input, found);
  return found.text();
}

}  // namespace bakery::fuzz
