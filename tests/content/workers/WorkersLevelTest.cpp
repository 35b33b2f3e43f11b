/*
 * Plays the main level headless and checks the life of its hired workers: hiring and upgrading in
 * the hut's window, tying a slot to its body and work way, resting and returning, saving, and
 * moving to another floor when a floor object is reused. WorkersLevel acts as the player does,
 * standing on tags and tapping buttons, and lets simulated time pass with steps(), 0.02 s each. A
 * worker's record, found by floor and slot, can exist without a body, so the tests compare the
 * two. Two runs on the same ScratchFolder stand for a restart, because the second loads what the
 * first saved.
 */
#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/hud/HudAssets.h"
#include "content/levels/GameRun.h"
#include "content/levels/Levels.h"
#include "game/production/Display.h"
#include "game/records/BakeryTileStatus.h"
#include "game/records/UnlockableStatus.h"
#include "game/records/WorkerManager.h"
#include "game/save/Database.h"
#include "game/status/GameStatusSO.h"
#include "game/ui/PopupManager.h"
#include "game/ui/UIButton.h"
#include "game/units/AIUnit.h"
#include "game/units/ICarryStack.h"
#include "game/units/IdleSpot.h"
#include "game/units/Player.h"
#include "game/units/WayManager.h"
#include "game/workers/WorkerInfo.h"
#include "game/workers/WorkerManagerSO.h"
#include "game/workers/WorkersHut.h"
#include "game/workers/WorkersPopup.h"
#include "game/world/BakeryTile.h"
#include "game/world/BakeryWorld.h"
#include "game/world/PriceTag.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/level/GameLevel.h"

namespace content::testing {
namespace {

// The main level as the app runs it, headless (no picture is looked at), with what a test of
// its workers looks at.
struct WorkersLevel : testsupport::GameLevel {
  // `before` runs before the level is built (a test saves its records there).
  explicit WorkersLevel(const std::string& dataDir, std::function<void(plat::Engine&)> before = {})
      : GameLevel({.display = plat::EngineOptions::Display::None, .dataDir = dataDir},
                  {.before = std::move(before)}) {}
  bakery::WorkerManagerSO* workers() { return bakery::WorkerManagerSO::of(world()); }
  // Needs a started level and a loaded floor n that is a BakeryTile: neither the world nor the
  // result of the cast is checked before use.
  bakery::BakeryTile& floor(int n) { return *dynamic_cast<bakery::BakeryTile*>(world()->tile(n)); }
  // Gives the first hut among the floor's subtiles, or null if there is none. The floor itself
  // must be loaded.
  bakery::WorkersHut* hut(int n) {
    for (auto& w : floor(n).subtiles)
      if (auto* h = dynamic_cast<bakery::WorkersHut*>(w.get())) return h;
    return nullptr;
  }
  plat::GameObject& player() { return *world()->currentPlayer(); }
  // Places the baker directly, 0.05 above the point, instead of walking him there. The frames that
  // follow give the level time to notice him; the default 40 are 0.8 s.
  void stand(const glm::vec3& at, int frames = 40) {
    player().transform().setPosition(at + glm::vec3(0, 0.05f, 0));
    steps(frames);
  }
  // One missing or disabled collider on floor 1's price tag is enough to count as not for sale.
  bool floorOneForSale() {
    for (auto& c : floor(1).priceTag->colliders)
      if (!c || !c->enabled()) return false;
    return true;
  }
  // Null if there is no popup manager, if no popup is open, or if the open one is of another type.
  bakery::WorkersPopup* window() {
    bakery::PopupManager* m = run().hud().popupManager.value.get();
    return m ? dynamic_cast<bakery::WorkersPopup*>(m->current()) : nullptr;
  }
  // Buys floor 0's hut at its tag, then walks in: the window opens.
  bakery::WorkersPopup* openHut() {
    bakery::WorkersHut* h = hut(0);
    if (!h) return nullptr;
    // A hut bought earlier skips this wait. Otherwise the baker stays at the tag for 150 frames, 3
    // s, while the price is paid.
    if (!h->wasUnlocked()) stand(h->priceTag->transform().position(), 150);
    // Takes him away from the tag first, so that standing at the hut is a new arrival.
    stand({0, 0, 0}, 5);
    stand(h->transform().position(), 40);
    return window();
  }
  // The window's close button while it shows.
  static bakery::UIButton* closeButton(bakery::WorkersPopup& w) {
    // Matches by object name. The tests read null as a window that may not be closed yet.
    for (bakery::UIButton* b : w.gameObject().getComponentsInChildren<bakery::UIButton>())
      if (b->gameObject().name() == "Close") return b;
    return nullptr;
  }
  void tap(bakery::UIButton& b) {
    b.tap();
    // 30 steps are 0.6 s, longer than the 0.4 s of the press, so callers can check the result
    // straight after.
    steps(30);  // the press plays out first: up and back, 0.2 s each
  }
  bakery::Database& db() { return run().database(); }
};

// Follows one hire through everything it touches: the tutorial, the coins, floor 1's price tag,
// the saved records, the body and the analytics file.
TEST(WorkersInTheMainLevel, TheFirstHireOnFloorZeroOpensFloorOneAndTheWorkerSetsOffOnClose) {
  ScratchFolder dir;
  WorkersLevel game(dir.path().string());
  ASSERT_TRUE(game.started()) << game.error();
  ASSERT_NE(game.workers(), nullptr);
  ASSERT_NE(game.hut(0), nullptr) << "every floor has its workers' hut";
  EXPECT_FALSE(game.floorOneForSale()) << "floor 1 waits for the first worker";
  game.status().rewardCoins(200);
  bakery::WorkersPopup* w = game.openHut();
  ASSERT_NE(w, nullptr) << "walking into the bought hut opens its window";
  EXPECT_TRUE(w->onboarding());
  EXPECT_TRUE(w->slot(0)->hasPointer()) << "the tutorial points at the buttons";
  EXPECT_EQ(game.closeButton(*w), nullptr) << "it must hire first";

  // Read after the hut has been paid for, so the drop of 20 checked below is the price of the hire
  // alone.
  const float before = game.status().coins();
  // The pointer was seen on slot 0 but the hire is made in slot 2: a hire in another slot also
  // ends the tutorial and brings the close button.
  game.tap(*w->slot(2)->button());

  const bakery::AIStatus* hired = game.workers()->find(0, 2);
  ASSERT_NE(hired, nullptr);
  EXPECT_EQ(hired->level, 1);
  EXPECT_FLOAT_EQ(game.status().coins(), before - 20.0f);
  EXPECT_TRUE(game.floorOneForSale());
  EXPECT_FALSE(w->slot(0)->hasPointer());
  EXPECT_NE(game.closeButton(*w), nullptr) << "hired: it may close";
  EXPECT_TRUE(game.db().load<bakery::UnlockableStatus>("wh", 0).onboardingComplete);
  // Saved with the coins it cost: a restart now finds both.
  EXPECT_EQ(game.db().load<bakery::WorkerManager>("ai", 0).workers.size(), 1u);
  EXPECT_FLOAT_EQ(game.db().load<bakery::GameStatus>("gs", 0).coins, before - 20.0f);

  bakery::AIUnit* body = game.workers()->bodyOf(*hired);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body, game.hut(0)->units[2].get()) << "the hut's own body for slot 2";
  // One second with the window still open. A body that set off at the moment of hiring would fail
  // the next check.
  game.steps(50);
  EXPECT_FALSE(body->moving()) << "it waits for the window to close";
  w->close();
  game.steps(100);
  EXPECT_TRUE(body->moving());
  EXPECT_EQ(body->wayWork(), game.floor(0).wayManager->wayWorkAt(2));

  // The analytics hear of it: an item purchased on mission 1, with the coins left and its price.
  game.shutdown();
  // Opened after the shutdown, when the game has finished with the file. The window, record and
  // body pointers from above must not be used from here on.
  std::ifstream events(dir.path() / "analytics.jsonl");
  std::string purchase;
  // If several purchases were logged, the last one is kept, which is the latest in the file.
  for (std::string l; std::getline(events, l);)
    if (l.find("\"itemsPurchased\"") != std::string::npos) purchase = l;
  ASSERT_FALSE(purchase.empty()) << "no purchase among the events";
  // Each part is searched for separately, so the order of the fields in the event does not matter.
  // The coins are cut to a whole number before they are compared.
  for (const std::string& part : std::vector<std::string>{
           "\"missionID\":1", "\"shopType\":\"worker\"", "\"purchaseType\":\"hire\"", "\"cost\":20",
           "\"cashCredit\":" + std::to_string(static_cast<int>(before - 20.0f))})
    EXPECT_NE(purchase.find(part), std::string::npos) << part << " in " << purchase;
}

// Checks that a worker's way follows from its slot, not from the order of hiring, and that this
// still holds when the records are loaded again.
TEST(WorkersInTheMainLevel, SlotsKeepTheirWorkWayOnHireAndAfterARestart) {
  ScratchFolder dir;
  {
    // This run lives in its own block so that it is destroyed before the second one opens the same
    // folder.
    WorkersLevel game(dir.path().string());
    ASSERT_TRUE(game.started()) << game.error();
    game.status().rewardCoins(1000);
    ASSERT_NE(game.openHut(), nullptr);
    bakery::WorkersPopup* w = game.window();
    // Hired out of order, 3 then 0 then 1: if ways were dealt in order of hiring, the
    // wayWorkAt(slot) checks below would fail.
    for (int slot : {3, 0, 1}) game.tap(*w->slot(slot)->button());
    game.tap(*w->slot(0)->button());  // an upgrade
    w->close();
    game.steps(10);
    for (int slot : {3, 0, 1}) {
      const bakery::AIStatus* r = game.workers()->find(0, slot);
      ASSERT_NE(r, nullptr);
      EXPECT_EQ(game.workers()->bodyOf(*r)->wayWork(), game.floor(0).wayManager->wayWorkAt(slot));
    }
    // The upgrade reaches the walking body: 2 % faster, one more good per trip.
    const bakery::AIStatus* first = game.workers()->find(0, 0);
    EXPECT_EQ(first->level, 2);
    bakery::AIUnit* upgraded = game.workers()->bodyOf(*first);
    // Level 2 gives 2.0 * 102 / 100 = 2.04.
    EXPECT_FLOAT_EQ(upgraded->walkSpeed, 2.0f * 102.0f / 100.0f);
    ASSERT_NE(upgraded->collector.get(), nullptr);
    EXPECT_EQ(upgraded->collector.get()->capacity(), 4);
  }
  WorkersLevel again(dir.path().string());
  ASSERT_EQ(again.workers()->ownedWorkersCount(), 3);
  // Waking, the floor's workers pop in one after the other, each on its slot's loop.
  std::vector<bakery::AIUnit*> bodies;
  // The bodies are collected in the order of the records, which is also the order in which they
  // pop in; the checks on bodies[0] and bodies[1] rely on it.
  for (const bakery::AIStatus& r : again.workers()->ownedWorkers()) {
    bakery::AIUnit* b = again.workers()->bodyOf(r);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->poppingIn());
    EXPECT_EQ(b->wayWork(), again.floor(0).wayManager->wayWorkAt(r.index));
    bodies.push_back(b);
  }
  EXPECT_EQ(again.workers()->find(0, 0)->level, 2);
  // 0.55 / 0.02 is 27.5, cut to 27, plus 2 makes 29 steps or 0.58 s. The first worker starts at
  // 0.25 s and needs 0.3 s, so it is done at 0.55 s. The second starts at 1.75 s, and poppingIn()
  // is already true while it waits.
  again.steps(static_cast<int>((0.25f + 0.3f) / 0.02f) + 2);
  EXPECT_FALSE(bodies[0]->poppingIn()) << "the first after a quarter second";
  EXPECT_TRUE(bodies[1]->poppingIn()) << "the next 1.5 s later";
  // Another 4 s, to 4.58 s in all. The third worker starts at 3.25 s and is done at about 3.55 s.
  again.steps(200);
  for (bakery::AIUnit* b : bodies) EXPECT_FALSE(b->poppingIn());
}

// Sends all four workers to rest through the display's own callbacks and calls them back, checking
// that body and record agree on being idle both times.
TEST(WorkersInTheMainLevel, LoopTheFloorRestWhileTheDisplayIsFullAndReturn) {
  ScratchFolder dir;
  WorkersLevel game(dir.path().string());
  ASSERT_TRUE(game.started()) << game.error();
  EXPECT_EQ(game.floor(0).wayManager->workerWaysProblem(), "");
  game.workers()->debugUnlockWorkers();
  ASSERT_EQ(game.workers()->ownedWorkersCount(), 4);
  game.stand({2.0f, 0, 3.6f}, 1);  // out of the way, selling nothing
  auto* display = game.floor(0).display->getComponentInChildren<bakery::Display>();
  ASSERT_NE(display, nullptr);
  // Long enough for every worker to fill its stack at the pans and deliver.
  game.steps(3000);
  // The 3000 steps above are 60 s of play. Stock on the display shows that the workers completed
  // trips before they are told to rest.
  EXPECT_GT(display->stock(), 0) << "the workers stocked the display";
  std::vector<bakery::AIUnit*> bodies;
  for (const bakery::AIStatus& r : game.workers()->ownedWorkers())
    bodies.push_back(game.workers()->bodyOf(r));
  // The display sends them to rest, hard, as when a floor wakes with a full display.
  ASSERT_TRUE(display->goIdle);
  // goIdle is a callable held by the display, which is why it is checked before the call. Only 0.1
  // s passes before the workers must be at rest.
  display->goIdle(true);
  game.steps(5);
  std::vector<const bakery::WayPoint*> places;
  for (bakery::AIUnit* b : bodies) {
    EXPECT_TRUE(b->idle());
    EXPECT_FALSE(b->moving());
    EXPECT_TRUE(b->status()->idle);
    places.push_back(b->idlePoint());
  }
  // Four workers on a bench of three and a standing spot of two: all on places of their own.
  std::sort(places.begin(), places.end());
  // Sorting puts equal pointers side by side, so unique() reaches the end only if no place was
  // given twice. The null count is needed as well, since a single null would pass as distinct.
  EXPECT_EQ(std::unique(places.begin(), places.end()), places.end());
  EXPECT_EQ(std::count(places.begin(), places.end(), nullptr), 0);
  display->goBackToWork();
  game.steps(5);
  for (bakery::AIUnit* b : bodies) {
    EXPECT_FALSE(b->idle());
    EXPECT_TRUE(b->moving());
    EXPECT_FALSE(b->status()->idle);
  }
}

// Covers the tutorial for a player who cannot afford a worker: without this exception the window
// would demand a hire that cannot be made.
TEST(WorkersInTheMainLevel, TooFewCoinsBuyNothingAndTheTutorialWindowStillCloses) {
  ScratchFolder dir;
  WorkersLevel game(dir.path().string());
  ASSERT_TRUE(game.started()) << game.error();
  // Brings the balance to exactly 25 whatever the level starts with. The hut takes 20, which
  // leaves 5 against a hire price of 20.
  game.status().rewardCoins(25.0f - game.status().coins());  // the hut, and 5 left
  bakery::WorkersPopup* w = game.openHut();
  ASSERT_NE(w, nullptr);
  const float coins = game.status().coins();
  ASSERT_LT(coins, 20.0f);
  EXPECT_FALSE(w->slot(0)->hasPointer()) << "no finger on a hire the player cannot pay";
  ASSERT_NE(game.closeButton(*w), nullptr) << "so the window may close";
  EXPECT_FALSE(w->slot(0)->button()->interactable());
  // Calls the manager directly, past the disabled button, to show that it refuses on its own. It
  // returns 0 and leaves the coins, the worker count and the saved records as they were.
  EXPECT_EQ(game.workers()->unlockOrUpgrade(0, w->slot(0)->price()), 0);
  EXPECT_EQ(game.workers()->ownedWorkersCount(), 0);
  EXPECT_FLOAT_EQ(game.status().coins(), coins);
  EXPECT_EQ(game.db().count("ai"), 0);
  EXPECT_FALSE(game.floorOneForSale());
}

TEST(WorkersInTheMainLevel, ALoneWorkerRestsOnTheSecondSpotAndTheHutsBodiesKeepPlaces) {
  ScratchFolder dir;
  WorkersLevel game(dir.path().string());
  ASSERT_TRUE(game.started()) << game.error();
  // Unlocks the hut without a visit to its tag, so no window opens in this test.
  static_cast<bakery::Unlockable&>(*game.hut(0)).debugUnlock();
  bakery::AIUnit* body = nullptr;
  // A price of 0 lets the hire through without coins. The result is 1 where a refused hire gives
  // 0, and the last argument receives the worker's body.
  ASSERT_EQ(game.workers()->unlockOrUpgrade(1, 0.0f, &body), 1);
  ASSERT_NE(body, nullptr);
  // In normal play the body sets off when the window closes; with no window here, the test has to
  // start it.
  body->startMoving();
  game.steps(20);
  const bakery::WayManager& ways = *game.floor(0).wayManager;
  ASSERT_GE(ways.idleSpots.size(), 2u);
  // Taken by index, so the size check before it must stay. With two places on this spot, the
  // expected point is number 1.
  const bakery::IdleSpot& second = *ways.idleSpots[1].get();
  auto* display = game.floor(0).display->getComponentInChildren<bakery::Display>();
  ASSERT_NE(display, nullptr);
  display->goIdle(true);
  // Places are dealt last to first: the lone worker takes the second spot's last point.
  EXPECT_EQ(body->idlePoint(), second.point(second.places() - 1));
  EXPECT_TRUE(body->idle());
  std::vector<const bakery::WayPoint*> places{body->idlePoint()};
  // Adds the places of the unhired bodies to the worker's own. They hold places too, so a place
  // shared between a sleeping body and the worker would show up as a duplicate.
  for (auto& u : game.hut(0)->units)
    if (u.get() != body) {
      EXPECT_TRUE(u->sleeping()) << "a body in the hut only keeps its place";
      places.push_back(u->idlePoint());
    }
  std::sort(places.begin(), places.end());
  EXPECT_EQ(std::unique(places.begin(), places.end()), places.end());
  EXPECT_EQ(std::count(places.begin(), places.end(), nullptr), 0);
}

// The sign depends on free slots: it stays after three hires, goes after the fourth, and on a
// restart must be hidden from the saved records alone.
TEST(WorkersInTheMainLevel, WithAllFourHiredTheSignGoesAndStaysGoneAfterARestart) {
  ScratchFolder dir;
  {
    WorkersLevel game(dir.path().string());
    ASSERT_TRUE(game.started()) << game.error();
    game.status().rewardCoins(1000);
    bakery::WorkersPopup* w = game.openHut();
    ASSERT_NE(w, nullptr);
    plat::GameObject* sign = game.hut(0)->workSign.get();
    ASSERT_NE(sign, nullptr);
    for (int slot : {0, 1, 2}) game.tap(*w->slot(slot)->button());
    EXPECT_TRUE(sign->activeSelf()) << "one slot still free";
    game.tap(*w->slot(3)->button());
    game.steps(30);
    EXPECT_FALSE(sign->activeSelf());
  }
  WorkersLevel again(dir.path().string());
  ASSERT_EQ(again.workers()->ownedWorkersCount(), 4);
  EXPECT_FALSE(again.hut(0)->workSign->activeSelf());
}

// Moves the ring forward and back so that one floor object serves floor 0, then floor 3, then
// floor 0 again, and checks that the records change bodies with it.
TEST(WorkersInTheMainLevel, AFloorObjectReusedSendsItsBodiesHomeAndWakesTheNextFloorsWorkers) {
  ScratchFolder dir;
  // Five floors bought, huts on floors 0 and 3; workers in slots 0 and 2 of floor 0, slot 1 of
  // floor 3.
  WorkersLevel game(dir.path().string(), [](plat::Engine& e) {
    // Runs before the level is built, so the level comes up with these records as if they had been
    // saved in earlier play.
    bakery::Database& db = GameRun::of(e.scene())->database();
    // Writes six records: floors 0 to 4 are unlocked, and floor 5 is saved as still locked.
    for (int i = 0; i <= 5; ++i) {
      bakery::BakeryTileStatus r;
      r.unlocked = i < 5;
      r.bakedGood = i % 8;
      db.save("wt", i, r);
    }
    bakery::UnlockableStatus hut;
    hut.unlocked = true;
    for (int i : {0, 3}) db.save("wh", i, hut);
    bakery::WorkerManager owned;
    // The first three values are floor, slot and level, so the worker on floor 3 is in slot 1 at
    // level 2. All floors share this one saved record.
    owned.workers = {bakery::AIStatus(0, 0, 1, 0), bakery::AIStatus(3, 1, 2, 0),
                     bakery::AIStatus(0, 2, 1, 0)};
    db.save("ai", 0, owned);
  });
  ASSERT_TRUE(game.started()) << game.error();
  bakery::WorkerManagerSO& m = *game.workers();
  ASSERT_EQ(m.ownedWorkersCount(), 3);
  // References to the manager's own records, not copies: the later checks read unit, idle and
  // itemValue through them after the floors have changed.
  const bakery::AIStatus& first = *m.find(0, 0);
  const bakery::AIStatus& third = *m.find(0, 2);
  const bakery::AIStatus& far = *m.find(3, 1);
  bakery::WorkersHut& hut = *game.hut(0);
  EXPECT_EQ(first.unit.get(), hut.units[0].get());
  EXPECT_EQ(third.unit.get(), hut.units[2].get());
  EXPECT_EQ(far.unit.get(), nullptr) << "floor 3 is not loaded: simulated";
  game.steps(300);
  // Never shown, floor 3's record knows no display size: its first delivery off screen fills
  // the display and its worker rests. Shown, the display has room and the worker works.
  EXPECT_TRUE(far.idle);

  game.world()->debugEnterTile(1);
  game.world()->debugEnterTile(2);  // the ring's far slot: floor 0's object becomes floor 3
  game.steps(2);
  // The same address under a new floor number proves that the hut was reused and not built again.
  ASSERT_EQ(&hut, game.hut(3));
  EXPECT_EQ(first.unit.get(), nullptr);
  EXPECT_EQ(third.unit.get(), nullptr);
  bakery::AIUnit* body = far.unit.get();
  ASSERT_EQ(body, hut.units[1].get()) << "the slot's own body takes floor 3's record";
  EXPECT_FALSE(body->sleeping());
  EXPECT_FALSE(body->poppingIn()) << "spread along its ways at once";
  EXPECT_EQ(body->wayWork(), game.floor(3).wayManager->wayWorkAt(1));
  EXPECT_EQ(far.itemValue, 4) << "floor 3's coins per good";
  EXPECT_FLOAT_EQ(body->walkSpeed, 2.0f * 102.0f / 100.0f) << "its level's pace";
  // Slot 1 is left out because its body is at work for floor 3. The other three have no record on
  // this floor.
  for (int i : {0, 2, 3}) {
    bakery::AIUnit* home = hut.units[static_cast<size_t>(i)].get();
    EXPECT_TRUE(home->sleeping()) << i;
    EXPECT_EQ(home->transform().localPosition(), glm::vec3(0.0f)) << "back in its hut place";
  }
  game.steps(100);
  EXPECT_FALSE(far.idle);
  EXPECT_TRUE(body->moving());

  // Going back must undo the exchange: floor 3's record loses its body, floor 0's two records get
  // theirs back, and itemValue returns to floor 0's 1.
  game.world()->debugEnterTile(1);  // the leftmost again: floor 3's object becomes floor 0
  game.steps(2);
  ASSERT_EQ(&hut, game.hut(0));
  EXPECT_EQ(far.unit.get(), nullptr);
  EXPECT_EQ(first.unit.get(), hut.units[0].get());
  EXPECT_EQ(third.unit.get(), hut.units[2].get());
  EXPECT_EQ(first.itemValue, 1);
  // Floor 0 has no worker in slot 1, so the body that walked for floor 3 sleeps again.
  EXPECT_TRUE(hut.units[1]->sleeping());
}

}  // namespace
}  // namespace content::testing
