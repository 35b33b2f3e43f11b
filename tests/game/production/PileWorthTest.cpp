#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "DisplayFixture.h"
#include "game/production/CashDropData.h"
#include "game/production/CashPile.h"
#include "game/production/ItemPayload.h"

namespace bakery::testing {
namespace {

// A payload of the wrong kind does not compile: a pile holds cash data only, a good only what a
// good carries, and a bare number is neither a pan slot nor a jar.
static_assert(std::is_same_v<decltype(CashPile::payload), CashDropData>);
static_assert(!std::is_assignable_v<CashDropData&, DisplayItemParams>);
static_assert(!std::is_assignable_v<CashDropData&, float>);
static_assert(!std::is_assignable_v<ItemPayload&, CashDropData>);
static_assert(!std::is_assignable_v<ItemPayload&, int>);
static_assert(!std::is_assignable_v<ItemPayload&, float>);
static_assert(std::is_assignable_v<ItemPayload&, DisplayItemParams>);
static_assert(std::is_assignable_v<ItemPayload&, JarSlot>);

struct WorthCase {
  const char* name;
  int tag;
  float multiplier;
  bool gold;
  int goldMultiplier;
  float coins;
};

const WorthCase kCases[] = {
    {"plain good of floor 2", 3, 1.0f, false, 1, 3.0f},
    {"gold good", 3, 1.0f, true, 2, 6.0f},
    {"gold good to a gold customer", 3, 1.0f, true, 4, 12.0f},
    {"a gold factor without gold counts for nothing", 3, 1.0f, false, 4, 3.0f},
    {"good standing for 1.5 on its display", 2, 1.5f, false, 1, 3.0f},
    {"gold good standing for 1.5", 2, 1.5f, true, 2, 6.0f},
    {"off screen, the gold rides on the multiplier", 3, 4.0f, false, 1, 12.0f},
    {"a full area spreads 21 units over 20 piles", 1, 21.0f / 20.0f, false, 1, 1.05f},
};

CashDropData payloadOf(const WorthCase& c) {
  CashDropData d;
  d.multiplier = c.multiplier;
  d.gold = c.gold;
  d.goldMultiplier = c.goldMultiplier;
  return d;
}

TEST(PileWorth, IsTagTimesMultiplierTimesTheGoldFactor) {
  for (const auto& c : kCases) EXPECT_FLOAT_EQ(payloadOf(c).worth(c.tag), c.coins) << c.name;
}

// Every way cash is paid asks the pile's worth: a pile flown onto its stack (on screen), one
// laid straight on it (off screen) and an area that is not active and credits at once.
TEST(PileWorth, EveryWayOfPayingCreditsWhatThePileIsWorth) {
  enum class Path { Flown, Laid, Inactive };
  for (const auto& c : kCases)
    for (Path path : {Path::Flown, Path::Laid, Path::Inactive}) {
      const char* how = path == Path::Flown ? "flown" : path == Path::Laid ? "laid" : "inactive";
      DisplayFixture f;
      f.open();
      if (path == Path::Inactive) f.cash->gameObject().setActive(false);
      if (path == Path::Laid)
        // As an unseen customer pays: the gold factors folded into the multiplier.
        f.cash->stackBill(c.tag, c.multiplier * static_cast<float>(payloadOf(c).goldFactor()));
      else
        f.cash->receive({0, 1, 0}, nullptr, c.tag, c.multiplier, c.gold, c.goldMultiplier);
      f.frames(30);
      if (path != Path::Inactive) {
        ASSERT_EQ(f.cash->stackSize(0), 1) << c.name << ", " << how;
        CashPile* pile = f.cash->stack(0).front().get();
        ASSERT_NE(pile, nullptr);
        EXPECT_FLOAT_EQ(pile->worth(), c.coins) << c.name << ", " << how;
        auto unit = f.seller(true);
        f.cashPolicy.canPickup(*pile, *unit.unit);
      }
      EXPECT_FLOAT_EQ(f.status->coins(), c.coins) << c.name << ", " << how;
    }
}

struct CapturedLog {
  explicit CapturedLog(DisplayFixture& f)
      : log(f.movers, [this](std::string_view l) { lines.emplace_back(l); }) {
    f.scene.provide<Log>(log);
  }
  bool says(std::string_view what) const {
    for (const auto& l : lines)
      if (l.find(what) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;
  Log log;
};

TEST(PileWorth, TheCashPolicyOnSomethingThatIsNoPileSaysSoAndPaysNothing) {
  DisplayFixture f;
  f.open();
  CapturedLog log(f);
  Cookie& good = f.good(3);
  auto unit = f.seller(true);
  EXPECT_FALSE(f.cashPolicy.canPickup(good, *unit.unit));
  EXPECT_FLOAT_EQ(f.status->coins(), 0.0f) << "no worth to pay, not a silent 1";
  EXPECT_TRUE(log.says("is not a cash pile")) << "the mis-wiring is told";
}

TEST(PileWorth, AGoodBoughtWithoutItsSaleIsToldNotSilentlyPaidAsOne) {
  DisplayFixture f;
  f.open();
  CapturedLog log(f);
  Customer* cu = f.queue->current();
  cu->selectBody(false, 1);
  Cookie& g = f.good(2);
  g.param = JarSlot{0};  // still flying-to-a-jar: nobody sold it
  cu->waitForCookie();
  cu->cookieReceived(g, false);
  f.frames(5);
  EXPECT_TRUE(log.says("without its sale"));
}

}  // namespace
}  // namespace bakery::testing
