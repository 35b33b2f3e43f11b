#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/data/GameData.h"
#include "content/units/UnitKit.h"
#include "game/production/Collector.h"
#include "game/production/Cookie.h"
#include "game/production/Customer.h"
#include "game/production/CustomerQueue.h"
#include "game/production/Display.h"
#include "game/production/Oven.h"
#include "game/production/Pan.h"
#include "game/records/BakeryTileStatus.h"
#include "game/records/CookieMonsterStatus.h"
#include "game/records/GameStatus.h"
#include "game/records/UnlockableStatus.h"
#include "game/records/WorkerManager.h"
#include "game/save/Database.h"
#include "game/ui/DebugTool.h"
#include "game/ui/UIButton.h"
#include "game/units/CameraMover.h"
#include "game/units/Player.h"
#include "game/units/SpeechBubble.h"
#include "game/units/WayManager.h"
#include "game/workers/WorkerManagerSO.h"
#include "game/world/BakeryTile.h"
#include "game/world/IWorkerManagement.h"
#include "game/world/PriceTag.h"
#include "game/world/WorldTile.h"
#include "platform/physics/Collider.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/level/GameLevel.h"

namespace content {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::Pointwise;
using testsupport::boughtFloors;
using testsupport::GameLevel;

// Worker management as the world meets it, with no workers: it answers and records.
struct FakeWorkers : bakery::IWorkerManagement {
  void load() override {}
  std::deque<bakery::AIStatus>& ownedWorkers() override { return none; }
  const bakery::AIShared& aiShared() const override { return shared; }
  void setGemProbability(float) override {}
  void saveWorkers() override {}
  bakery::AwakeTile awakeTile(bakery::WorldTile& tile) override {
    bakery::AwakeTile slot;
    slot.tile.reset(&tile);
    return slot;
  }
  void moveUnits(bakery::AwakeTile& slot, int number) override {
    calls.push_back("move " + std::to_string(slot.tile->number) + " to " + std::to_string(number));
  }
  void worldMoved(bakery::AwakeTile& slot, float dx) override {
    calls.push_back("shift " + std::to_string(slot.tile->number) + " by " +
                    std::to_string(static_cast<int>(dx * 10.0f)));
  }
  bool hasFirstWorker() const override { return hired; }
  void onFirstWorker(std::function<void()> callback) override { firstWorker = std::move(callback); }

  std::deque<bakery::AIStatus> none;
  bakery::AIShared shared;
  bool hired = false;
  std::function<void()> firstWorker;
  std::vector<std::string> calls;
};

std::function<void(plat::Engine&)> offer(FakeWorkers& workers,
                                         std::function<void(plat::Engine&)> more = {}) {
  return [&workers, more](plat::Engine& e) {
    e.scene().provide<bakery::IWorkerManagement>(workers);
    if (more) more(e);
  };
}

bakery::Player* playerOf(GameLevel& game) {
  plat::GameObject* p = game.world() ? game.world()->currentPlayer() : nullptr;
  return p ? p->getComponent<bakery::Player>() : nullptr;
}

TEST(ResumedGame, TheCountersShowTheStoredAmountsFromTheFirstFrame) {
  ScratchFolder dir;
  {
    GameLevel first({.dataDir = dir.path().string()});
    if (!first.started()) GTEST_SKIP() << first.error();
    first.status().rewardCoins(496);
    first.status().rewardGems(37);
    first.steps(2);
  }
  GameLevel game({.dataDir = dir.path().string()});
  game.steps(1);
  EXPECT_EQ(game.label("CoinsNumber"), "496");
  EXPECT_EQ(game.label("GemsNumber"), "37");
  game.picture("resumed-first-frame.png");
  game.status().rewardCoins(1000);  // later changes still count up
  game.steps(10);
  EXPECT_NE(game.label("CoinsNumber"), "1496");
  game.steps(50);
  EXPECT_EQ(game.label("CoinsNumber"), "1496");
}

TEST(MainLevelCustomers, SeeThroughTheGameCamera) {
  ScratchFolder dir;
  GameLevel game({.dataDir = dir.path().string()}, {.before = boughtFloors(2)});
  if (!game.started()) GTEST_SKIP() << game.error();
  game.steps(30);
  const bakery::CameraFrustumSO* camera = &UnitKit::of(game.scene()).frustum;
  const std::vector<bakery::CameraMover*> movers = game.all<bakery::CameraMover>();
  ASSERT_EQ(movers.size(), 1u);
  EXPECT_EQ(movers.front()->frustum, camera);
  const std::vector<bakery::Customer*> customers = game.all<bakery::Customer>();
  ASSERT_FALSE(customers.empty());
  int seen = 0;
  for (bakery::Customer* c : customers) {
    EXPECT_EQ(c->frustum, camera);
    if (c->applyEffects()) ++seen;
  }
  EXPECT_GT(seen, 0) << "the queue of floor 0 is on screen";
  // Far off the screen a sale runs without its flights.
  bakery::Customer* far = customers.front();
  far->transform().setPosition({500.0f, 0.0f, 500.0f});
  game.steps(2);
  EXPECT_FALSE(far->applyEffects());
}

TEST(MainLevelCustomers, SayTheirThanksInABubbleThatGoesAgain) {
  GameLevel game;
  if (!game.started()) GTEST_SKIP() << game.error();
  game.steps(30);
  bakery::Customer* speaker = nullptr;
  for (bakery::Customer* c : game.all<bakery::Customer>())
    if (c->gameObject().activeInHierarchy() && c->applyEffects()) speaker = c;
  ASSERT_NE(speaker, nullptr) << "the queue of floor 0 is on screen";
  auto* bubble = speaker->gameObject().getComponentInChildren<bakery::SpeechBubble>();
  ASSERT_NE(bubble, nullptr);
  EXPECT_FALSE(bubble->showing());
  speaker->speak(bakery::CustomerQueue::kAdvanceMessage);
  game.steps(15);
  EXPECT_TRUE(bubble->showing());
  EXPECT_EQ(bubble->lastText(), bakery::CustomerQueue::kAdvanceMessage);
  game.steps(static_cast<int>((bubble->speechTime + 1.0f) / 0.02f));
  EXPECT_FALSE(bubble->showing());
}

TEST(MainLevelFloorOne, WaitsForTheFirstWorkerAtItsTag) {
  ScratchFolder dir;
  FakeWorkers workers;
  GameLevel game({.dataDir = dir.path().string()}, {.before = offer(workers)});
  if (!game.started()) GTEST_SKIP() << game.error();
  bakery::BakeryWorld* w = game.world();
  ASSERT_NE(w, nullptr);
  bakery::WorldTile* floor = w->tile(1);
  ASSERT_NE(floor, nullptr);
  bakery::PriceTag* tag = floor->priceTag.get();
  ASSERT_NE(tag, nullptr);
  game.status().rewardCoins(1000);
  bakery::Player* baker = playerOf(game);
  ASSERT_NE(baker, nullptr);
  const auto standOnTag = [&] {
    baker->transform().setPosition(tag->transform().position() + glm::vec3(0, 0.05f, 0));
    game.steps(150);
  };
  standOnTag();
  EXPECT_FLOAT_EQ(game.status().coins(), 1000.0f) << "nothing is paid before the first worker";
  EXPECT_FALSE(w->tileStatus(1).unlocked);
  ASSERT_TRUE(workers.firstWorker);
  baker->transform().setPosition({0.0f, 0.5f, 0.0f});
  game.steps(5);
  workers.hired = true;
  workers.firstWorker();
  standOnTag();
  EXPECT_LT(game.status().coins(), 1000.0f) << "hired: the tag takes the price";
}

TEST(MainLevelRing, RecordsCarryTheirFloorsWaysAndUnitsAreToldOnce) {
  ScratchFolder dir;
  FakeWorkers workers;
  workers.hired = true;
  GameLevel game({.dataDir = dir.path().string()}, {.before = offer(workers, boughtFloors(5))});
  if (!game.started()) GTEST_SKIP() << game.error();
  bakery::BakeryWorld* w = game.world();
  ASSERT_NE(w, nullptr);
  game.steps(2);
  const bakery::WayManager* ways = w->tile(0)->wayManager.get();
  ASSERT_NE(ways, nullptr);
  const std::vector<float> work = ways->workDistances(), sell = ways->sellDistances();
  ASSERT_EQ(work.size(), 4u);
  ASSERT_EQ(sell.size(), 2u);
  EXPECT_GT(work[0], 0.5f);
  for (int n = 0; n <= 2; ++n) {
    EXPECT_EQ(w->tileStatus(n).wayWork, w->tile(n)->wayManager->workDistances()) << n;
    EXPECT_EQ(w->tileStatus(n).waySell, w->tile(n)->wayManager->sellDistances()) << n;
  }
  EXPECT_TRUE(w->tileStatus(3).wayWork.empty()) << "not loaded yet";
  EXPECT_EQ(w->panCapacity(), 6) << "a pan of two rows of three: the off-screen level's pace";

  bakery::Player* baker = playerOf(game);
  ASSERT_NE(baker, nullptr);
  const float ladderX = baker->ladderPoint().x;
  workers.calls.clear();
  w->debugEnterTile(1);
  w->debugEnterTile(2);  // the rightmost floor: slot 0 becomes floor 3
  ASSERT_NE(w->tile(3), nullptr);
  const int d10 = static_cast<int>(w->tileDistance() * 10.0f);
  EXPECT_THAT(workers.calls, ElementsAre("move 3 to 3", "shift 1 by " + std::to_string(-d10),
                                         "shift 2 by " + std::to_string(-d10)));
  EXPECT_THAT(w->tileStatus(3).wayWork, Pointwise(FloatNear(1e-4f), work));
  EXPECT_THAT(w->tileStatus(3).waySell, Pointwise(FloatNear(1e-4f), sell));
  const auto saved = GameRun::of(game.scene())->database().load<bakery::BakeryTileStatus>("wt", 0);
  EXPECT_EQ(saved.wayWork, work) << "floor 0 saved as it left the ring";
  EXPECT_EQ(saved.waySell, sell);
  EXPECT_FLOAT_EQ(baker->ladderPoint().x, ladderX - w->tileDistance()) << "the baker moved too";
}

TEST(MainLevelBaker, DancesAndPutsItsPresentsAwayThroughTheWorld) {
  ScratchFolder dir;
  GameLevel game({.dataDir = dir.path().string()});
  if (!game.started()) GTEST_SKIP() << game.error();
  bakery::Player* baker = playerOf(game);
  ASSERT_NE(baker, nullptr);
  game.world()->playerDance(true);
  EXPECT_TRUE(baker->dances());
  game.world()->playerDance(false);
  EXPECT_FALSE(baker->dances());

  const plat::Template* ownHat = baker->currentHat();
  ASSERT_NE(ownHat, nullptr);
  baker->replaceHat(nullptr);
  game.status().setDefaultHat(0);
  game.world()->resetPresents();
  EXPECT_EQ(game.status().selectedHat(), -1);
  ASSERT_NE(baker->currentHat(), nullptr) << "back in the toque";
  EXPECT_NE(baker->hatInstance(), nullptr);
}

TEST(MainLevelBaker, TheFirstFullStackShowsTheDisplayHintOnce) {
  ScratchFolder dir;
  GameLevel game({.dataDir = dir.path().string()});
  if (!game.started()) GTEST_SKIP() << game.error();
  game.steps(5);
  ASSERT_TRUE(game.status().hideDisplayMessage());
  auto* floor = dynamic_cast<bakery::BakeryTile*>(game.world()->tile(0));
  ASSERT_NE(floor, nullptr);
  auto* display = floor->gameObject().getComponentInChildren<bakery::Display>();
  ASSERT_NE(display, nullptr);
  plat::GameObject& marker = game.scene().createObject("marker");
  marker.setActive(false);
  display->signal.reset(&marker);

  bakery::Player* baker = playerOf(game);
  ASSERT_NE(baker, nullptr);
  auto* stack = baker->gameObject().getComponentInChildren<bakery::Collector>();
  ASSERT_NE(stack, nullptr);
  auto* oven = floor->gameObject().getComponentInChildren<bakery::Oven>();
  ASSERT_NE(oven, nullptr);
  ASSERT_NE(oven->deliverPan(), nullptr);
  for (int round = 0; round < 4 && !stack->isPackFull(); ++round) {
    std::vector<plat::Weak<bakery::Cookie>> goods;
    for (bakery::Cookie* c : oven->deliverPan()->cookieList()) goods.emplace_back(c);
    for (auto& g : goods)
      if (bakery::Cookie* c = g.get(); c && !stack->isPackFull()) stack->take(*c);
    game.steps(100);
  }
  ASSERT_TRUE(stack->isPackFull());
  EXPECT_TRUE(marker.activeSelf());
  EXPECT_FALSE(game.status().hideDisplayMessage());
  EXPECT_FALSE(
      GameRun::of(game.scene())->database().load<bakery::GameStatus>("gs", 0).hideDisplayMessage);
}

TEST(MainLevelDebugPage, ItsFloorItemPlayerTimeAndWorkerButtonsWork) {
  ScratchFolder dir;
  GameLevel game({.dataDir = dir.path().string()}, {.debugPage = true});
  if (!game.started()) GTEST_SKIP() << game.error();
  game.steps(5);
  std::vector<bakery::DebugTool*> tools = game.all<bakery::DebugTool>();
  ASSERT_EQ(tools.size(), 1u);
  bakery::DebugTool& tool = *tools.front();
  const std::vector<bakery::UIButton*> buttons = game.all<bakery::UIButton>();
  for (const char* caption :
       {"Floor +10", "Unlock all", "Player +10", "+5 minutes", "All workers"}) {
    auto it = std::find_if(buttons.begin(), buttons.end(),
                           [&](auto* b) { return b->gameObject().name() == caption; });
    ASSERT_NE(it, buttons.end()) << caption;
    EXPECT_TRUE((*it)->interactable()) << caption;
  }
  tool.debug();
  game.steps(20);
  game.picture("main-debug-page.png");
  tool.close();
  bakery::BakeryWorld* w = game.world();
  const int pans = w->tileStatus(0).pans;
  tool.advance10Levels();
  EXPECT_EQ(w->tileStatus(0).pans, pans + 10);

  const int level = game.status().playerLevel();
  tool.advancePlayer10Levels();
  EXPECT_EQ(game.status().playerLevel(), level + 10);
  tool.advanceTime5Minutes();  // no Big Orders yet: nothing to move, nothing breaks

  tool.giveAllWorkers();
  auto* workers = bakery::WorkerManagerSO::of(w);
  ASSERT_NE(workers, nullptr);
  EXPECT_EQ(workers->tileWorkers(0).size(), 4u) << "the player's floor, every slot";
  EXPECT_EQ(game.run().database().load<bakery::WorkerManager>("ai", 0).workers.size(), 4u);

  tool.unlockAllItems();
  game.steps(60);
  const int products = GameRun::of(game.scene())->data().products.count();
  ASSERT_EQ(w->recordCount(), products + 1);
  std::vector<int> baked;
  for (int n = 0; n < products; ++n) {
    EXPECT_TRUE(n == 0 || w->tileStatus(n).unlocked) << n;  // floor 0 is never for sale
    baked.push_back(w->tileStatus(n).bakedGood);
  }
  std::sort(baked.begin(), baked.end());
  EXPECT_EQ(std::unique(baked.begin(), baked.end()), baked.end()) << "every product once";
  EXPECT_FALSE(w->tileStatus(products).unlocked);
  bakery::Database& db = GameRun::of(game.scene())->database();
  const auto last = db.load<bakery::BakeryTileStatus>("wt", products - 1);
  EXPECT_TRUE(last.unlocked);
  EXPECT_TRUE(last.onboardingComplete);
  EXPECT_FALSE(db.load<bakery::BakeryTileStatus>("wt", products).unlocked);
  EXPECT_EQ(db.count("wt"), products + 1);
  // Bought out of view, with its areas.
  for (const char* area : {"ps", "wh"})
    EXPECT_TRUE(db.load<bakery::UnlockableStatus>(area, products - 1).unlocked) << area;
  EXPECT_TRUE(db.load<bakery::CookieMonsterStatus>("cm", products - 1).unlocked);
  EXPECT_EQ(game.scene().find("BakeSelection"), nullptr) << "no window asked for a product";
}

}  // namespace
}  // namespace content
