// The save writes and reads a record's JSON text straight from its field list; that text must be
// the one the JSON value gives, byte for byte, so stored saves keep their bytes, and reading it
// must agree with reading the value.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/core/BakeryTileStatus.h"
#include "game/core/CookieMonsterStatus.h"
#include "game/core/GameStatus.h"
#include "game/core/Goal.h"
#include "game/core/Job.h"
#include "game/core/OnboardingStatus.h"
#include "game/core/PetManager.h"
#include "game/core/PlayerUpgradeProgess.h"
#include "game/core/UnlockableStatus.h"
#include "game/core/WorkerManager.h"
#include "platform/storage/JsonValues.h"

namespace bakery {
namespace {

std::string textOf(const Record& r) {
  std::string out;
  r.writeText(out);
  return out;
}

std::string valueTextOf(const Record& r) {
  return plat::dumpJson(r.toJson());
}

// Floats whose text is easy to get wrong: whole numbers, shortest forms, both exponent forms,
// the ends of the range, subnormals, the sign of zero, and values no JSON number holds.
const float kFloats[] = {0.0f, -0.0f, 1.0f, -1.0f, 100.0f, 16777215.0f, 16777216.0f, 16777217.0f,
                         0.1f, 1.0f / 3.0f, 123.456f, 1250.5f, 1e-4f, 1e-5f, 1e15f, 1e16f, 1e10f,
                         8590008320.0f, 1.4287107f, FLT_MAX, -FLT_MAX, FLT_MIN,
                         std::numeric_limits<float>::denorm_min(), 3.4089e-40f,
                         std::numeric_limits<float>::infinity(),
                         std::numeric_limits<float>::quiet_NaN()};

std::vector<std::unique_ptr<Record>> everyKindOfRecord(float f) {
  std::vector<std::unique_ptr<Record>> out;
  out.push_back(std::make_unique<UnlockableStatus>());
  auto wt = std::make_unique<BakeryTileStatus>();
  wt->payed = f;
  wt->unlocked = true;
  wt->wayWork = {f, 0.5f, -f};
  wt->panCookies = {true, false, true};
  wt->pans = std::numeric_limits<std::int32_t>::max();
  wt->cashPiles = std::numeric_limits<std::int32_t>::min();
  wt->time = f;
  out.push_back(std::move(wt));
  out.push_back(std::make_unique<BakeryTileStatus>());  // every array empty
  auto gs = std::make_unique<GameStatus>();
  gs->coins = f;
  gs->lastSave = std::numeric_limits<std::int64_t>::min();
  gs->previousSession = std::numeric_limits<std::int64_t>::max();
  out.push_back(std::move(gs));
  auto cm = std::make_unique<CookieMonsterStatus>();
  cm->age = -7;
  out.push_back(std::move(cm));
  auto ai = std::make_unique<WorkerManager>();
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
      EXPECT_EQ(textOf(*record), valueTextOf(*record)) << record->typeName() << " with " << f;
    }
  }
}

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
  for (std::uint64_t i = 0; i < (1ull << 32); i += 65521) {
    const auto bits = static_cast<std::uint32_t>(i);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    text.clear();
    plat::appendJsonFloat(text, f);
    ASSERT_EQ(text, plat::dumpJson(plat::jsonFromFloat(f))) << std::hex << bits;
  }
}

}  // namespace
}  // namespace bakery
