// The save writes and reads a record's JSON text straight from its field list; that text must be
// the one the JSON value gives, byte for byte, so stored saves keep their bytes, and reading it
// must agree with reading the value.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/records/BakeryTileStatus.h"
#include "game/records/CookieMonsterStatus.h"
#include "game/records/GameStatus.h"
#include "game/records/Goal.h"
#include "game/records/Job.h"
#include "game/records/OnboardingStatus.h"
#include "game/records/PetManager.h"
#include "game/records/PlayerUpgradeProgess.h"
#include "game/records/RecordJson.h"
#include "game/records/UnlockableStatus.h"
#include "game/records/WorkerManager.h"
#include "platform/storage/JsonValues.h"

namespace bakery {
namespace {

// The direct way: the record appends its own text, with no JSON value in between.
std::string textOf(const Record& r) {
  std::string out;
  r.writeText(out);
  return out;
}

// The reference way: builds the JSON value first and dumps it. The tests hold the direct writer
// and reader to this form.
std::string valueTextOf(const Record& r) {
  return plat::dumpJson(toJson(r));
}

// Floats whose text is easy to get wrong: whole numbers, shortest forms, both exponent forms,
// the ends of the range, subnormals, the sign of zero, and values no JSON number holds.
const float kFloats[] = {0.0f,
                         -0.0f,
                         1.0f,
                         -1.0f,
                         100.0f,
                         16777215.0f,
                         16777216.0f,
                         16777217.0f,
                         0.1f,
                         1.0f / 3.0f,
                         123.456f,
                         1250.5f,
                         1e-4f,
                         1e-5f,
                         1e15f,
                         1e16f,
                         1e10f,
                         8590008320.0f,
                         1.4287107f,
                         FLT_MAX,
                         -FLT_MAX,
                         FLT_MIN,
                         std::numeric_limits<float>::denorm_min(),
                         3.4089e-40f,
                         std::numeric_limits<float>::infinity(),
                         std::numeric_limits<float>::quiet_NaN()};

// Builds filled records and default ones side by side, so empty arrays and untouched fields are
// covered too. `f` goes in as a plain field, as an array element and negated, since each place
// could be written differently. A new record type must be added here, or the tests that loop over
// this list will not see it.
std::vector<std::unique_ptr<Record>> everyKindOfRecord(float f) {
  std::vector<std::unique_ptr<Record>> out;
  out.push_back(std::make_unique<UnlockableStatus>());
  auto wt = std::make_unique<BakeryTileStatus>();
  wt->payed = f;
  wt->unlocked = true;
  wt->wayWork = {f, 0.5f, -f};
  wt->panCookies = {true, false, true};
  // Both ends of the 32-bit range, where a digit or the sign is most easily lost.
  wt->pans = std::numeric_limits<std::int32_t>::max();
  wt->cashPiles = std::numeric_limits<std::int32_t>::min();
  wt->time = f;
  out.push_back(std::move(wt));
  out.push_back(std::make_unique<BakeryTileStatus>());  // every array empty
  auto gs = std::make_unique<GameStatus>();
  gs->coins = f;
  // These limits need all 64 bits; a writer that went through a double would round the maximum.
  gs->lastSave = std::numeric_limits<std::int64_t>::min();
  gs->previousSession = std::numeric_limits<std::int64_t>::max();
  out.push_back(std::move(gs));
  auto cm = std::make_unique<CookieMonsterStatus>();
  cm->age = -7;
  out.push_back(std::move(cm));
  auto ai = std::make_unique<WorkerManager>();
  // An array of objects, the nested shape that flat records do not exercise.
  ai->workers = {{1, 2, 3, 0}, {4, 0, 1, 1}};
  out.push_back(std::move(ai));
  out.push_back(std::make_unique<WorkerManager>());
  auto pm = std::make_unique<PetManager>();
  pm->ownedPets = {{0, 2}};
  pm->slotPayed = {f, 1.5f};
  out.push_back(std::move(pm));
  auto goal = std::make_unique<Goal>();
  goal->progress = f;
  out.push_back(std::move(goal));
  auto job = std::make_unique<Job>();
  job->timer = -f;
  out.push_back(std::move(job));
  out.push_back(std::make_unique<PlayerUpgradeProgess>());
  auto osn = std::make_unique<OnboardingStatus>();
  osn->completed = {false, true};
  out.push_back(std::move(osn));
  return out;
}

TEST(RecordText, IsTheTextOfTheJsonValueForEveryRecordType) {
  for (float f : kFloats) {
    for (const auto& record : everyKindOfRecord(f)) {
      // The message names the type and the float, because the loops would otherwise hide which
      // pair differed.
      EXPECT_EQ(textOf(*record), valueTextOf(*record)) << record->typeName() << " with " << f;
    }
  }
}

// Compares with a literal instead of the reference text, so a change that altered both writers
// alike would still show. It fixes the order of the fields, the ".0" on a whole float and "[]" for
// an empty array.
TEST(RecordText, KnownFloorRecordKeepsItsBytes) {
  BakeryTileStatus wt;
  wt.payed = 1250.5f;
  wt.unlocked = true;
  wt.wayWork = {3.25f, 7.5f};
  wt.bakedGood = 4;
  wt.pans = 37;
  wt.panCookies = {true, false};
  wt.time = 123.456f;
  EXPECT_EQ(textOf(wt),
            R"({"payed":1250.5,"unlocked":true,"onboardingComplete":false,"wayWork":[3.25,7.5],)"
            R"("waySell":[],"bakedGood":4,"reward":0,"rewardCollected":false,"pans":37,)"
            R"("AILevel":0,"gemsUnlocked":false,"goldUnlocked":false,"cashierUnlocked":false,)"
            R"("officeUnlocked":false,"podiumUnlocked":false,"podiumPayed":0.0,)"
            R"("portalUnlocked":false,"cookieMonsterUnlocked":false,"monsterAge":0,)"
            R"("monsterDone":false,"goldenPanProgress":0,"maxStock":0,"displayCookies":0,)"
            R"("panAdvance":0,"cashPiles":0,"panCookies":[true,false],"time":123.456})");
}

// Every float's text, sampled evenly over all bit patterns (the whole range was checked once).
TEST(RecordText, FloatTextMatchesTheJsonValueAcrossTheRange) {
  std::string text;
  // The step is odd, so the low bits vary as well; a step of 65536 would leave the lower 16 bits
  // zero in every sample. It gives about 65,550 samples, infinities and NaNs possibly among them.
  // The counter is 64 bits wide because a 32-bit one would wrap before reaching the bound and
  // never end the loop.
  for (std::uint64_t i = 0; i < (1ull << 32); i += 65521) {
    const auto bits = static_cast<std::uint32_t>(i);
    float f;
    // Copies the bits, since reading an integer through a float pointer is undefined in C++.
    std::memcpy(&f, &bits, sizeof f);
    // appendJsonFloat() adds to the string, so the previous number has to go first.
    text.clear();
    plat::appendJsonFloat(text, f);
    // ASSERT stops at the first mismatch instead of printing thousands, and the bit pattern in hex
    // identifies the float exactly, which its decimal print might not.
    ASSERT_EQ(text, plat::dumpJson(plat::jsonFromFloat(f))) << std::hex << bits;
  }
}

}  // namespace
}  // namespace bakery

namespace bakery {
namespace {

// What reading the parsed value gives: the record's form, or nothing when it refuses the text.
std::optional<std::string> valueRead(const Record& fresh, std::string_view text,
                                     std::size_t& found) {
  // Refusal has two stages: text that is not JSON fails here, while JSON that does not fit the
  // record throws in readJson() below. Both end as nullopt, so callers need not tell them apart.
  auto parsed = plat::parseJson(text);
  if (!parsed.ok()) return std::nullopt;
  // Reads into a clone, so the caller can use the same record for many texts.
  auto record = fresh.clone();
  try {
    // Assigned only if readJson() returns; after a throw the caller's `found` keeps its old value.
    found = readJson(*record, parsed.value());
  } catch (const plat::JsonValueError&) {
    // A fault raised by the record's own value checks; the next handler takes those of the JSON
    // library, such as a wrong type.
    return std::nullopt;
  } catch (const plat::Json::exception&) {
    return std::nullopt;
  }
  // Written out again as text, so two records can be compared by one string without an equality
  // operator for each type.
  return valueTextOf(*record);
}

// Every text the save writes that the value reader takes, the direct reader takes too.
TEST(RecordText, ReadsBackEveryRecordItWrites) {
  // Counts the records really compared. The loop skips what the value reader refuses, so without
  // the check at the end it could pass having tested nothing. There are 26 floats and 12 records,
  // hence at most 312.
  int taken = 0;
  for (float f : kFloats) {
    for (const auto& record : everyKindOfRecord(f)) {
      const std::string text = textOf(*record);
      std::size_t valueFound = 0;
      const auto expected = valueRead(*record, text, valueFound);
      if (!expected) continue;  // a value outside its limit, or a null float
      auto back = record->clone();
      std::size_t found = 0;
      // ASSERT, because a refused read leaves nothing sensible to compare in the next two checks.
      ASSERT_TRUE(back->readText(text, found)) << record->typeName() << ": " << text;
      // Compared with the written text itself, so a full round trip has to give back the same
      // bytes.
      EXPECT_EQ(textOf(*back), text);
      EXPECT_EQ(found, valueFound);
      ++taken;
    }
  }
  EXPECT_GT(taken, 100);
}

// Text the direct reader takes must read as the parsed value reads; what it does not take is
// left to that reader, so faults keep their messages.
TEST(RecordText, ReadsWhatTheValueReaderReadsOrLeavesItToIt) {
  // Places where a direct reader could part from a full parser: blanks, signed zero, repeated
  // keys, malformed numbers and arrays, escapes, a byte order mark, cut-off text and deep nesting.
  // Several sit on a limit: 1e39 fits a double but not a float, 1e400 fits neither, 2147483647 is
  // the largest 32-bit integer and 9223372036854775808 is one past the largest 64-bit one.
  const char* kTexts[] = {
      R"({"payed":5,"unlocked":true})",
      R"( {"payed" : 5.5 , "unlocked" : false }  )",
      "{\"payed\":\t-0,\n\"unlocked\":true}\r\n",
      R"({"payed":-0.0})",
      R"({"payed":-5})",
      R"({"payed":1e38,"coins":3.4028235677973366e38})",
      R"({"payed":1e39})",
      R"({"payed":1e400})",
      R"({"payed":1e-400})",
      R"({"payed":null})",
      R"({"payed":"5"})",
      R"({"payed":5,"payed":6})",
      R"({"pans":1.0})",
      R"({"pans":1e2})",
      R"({"pans":2147483647})",
      R"({"pans":99999999999999999999})",
      R"({"pans":-1})",
      R"({"pans":01})",
      R"({"pans":+1})",
      R"({"pans":1.})",
      R"({"wayWork":[1,2.5,3e1],"waySell":[]})",
      R"({"wayWork":[1,],"waySell":[]})",
      R"({"wayWork":[,1]})",
      R"({"panCookies":[true,false,null]})",
      R"({"panCookies":[true false]})",
      R"({"unknown":{"a":[1,{"b":"text"}]},"unlocked":true})",
      R"({"unknown":"caf\u00e9","unlocked":true})",
      "{\"unknown\":\"caf\xc3\xa9\",\"unlocked\":true}",
      "\xef\xbb\xbf{\"unlocked\":true}",
      R"({"unlocked":true} x)",
      R"({"unlocked":true)",
      R"({"unlocked":tru})",
      R"({})",
      R"([])",
      R"({"other":1})",
      R"({"workers":[{"tile":1,"index":2,"level":3,"deliverWay":1},{"tile":4}]})",
      R"({"workers":[{"tile":1,"tile":2}]})",
      R"({"workers":[{"tile":1,"deliverWay":2}]})",
      R"({"workers":[1]})",
      R"({"workers":{}})",
      R"({"equipedPets":[{"tile":-1,"index":-1}],"ownedPets":[],"slotPayed":[0.5]})",
      R"({"lastSave":-9223372036854775808,"previousSession":9223372036854775807})",
      R"({"lastSave":9223372036854775808})",
      R"({"completed":[[true]]})",
      R"({"a":[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]],"unlocked":true})",
  };
  // Every text is tried on every record type, so a key that one type knows is also met by types
  // that do not have it.
  std::vector<std::unique_ptr<Record>> fresh;
  for (const auto& r : everyKindOfRecord(1.0f)) fresh.push_back(r->clone());
  int taken = 0;
  for (const char* text : kTexts) {
    for (const auto& record : fresh) {
      std::size_t valueFound = 0;
      const auto expected = valueRead(*record, text, valueFound);
      // A new clone for each attempt, so nothing read from an earlier text can affect this one.
      auto direct = record->clone();
      std::size_t found = 0;
      // A refusal is accepted here even where the value reader takes the text, because the
      // agreement required is one-sided: taking less is allowed, taking more or reading
      // differently is not.
      if (!direct->readText(text, found)) continue;
      ++taken;
      // The forbidden case: the direct reader took a text that the value reader refuses, which
      // would let a faulty save in without its error.
      ASSERT_TRUE(expected.has_value()) << record->typeName() << " took " << text;
      EXPECT_EQ(valueTextOf(*direct), *expected) << record->typeName() << " " << text;
      EXPECT_EQ(found, valueFound) << record->typeName() << " " << text;
    }
  }
  // A direct reader that refused everything would satisfy the loop, so a minimum number of texts
  // must really be taken.
  EXPECT_GT(taken, 50);
}

}  // namespace
}  // namespace bakery
