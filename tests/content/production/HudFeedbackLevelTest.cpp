/*
 * Runs the main level and checks the feedback for what the baker picks up. Both tests start the
 * game in a scratch folder, skip when it does not start, let five steps pass and look up floor 0's
 * parts. They call the stack's take directly instead of walking the baker, so only the reaction is
 * under test. One fills the stack from the oven's pan and follows the counter's label to its full
 * text; the other takes a pooled gem and follows it to the HUD until it is paid.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/units/UnitKit.h"
#include "game/pool/Pool.h"
#include "game/production/CollectibleUIGrab.h"
#include "game/production/Collector.h"
#include "game/production/CollectorUI.h"
#include "game/production/Cookie.h"
#include "game/production/Oven.h"
#include "game/production/Pan.h"
#include "game/production/UICollector.h"
#include "game/units/Player.h"
#include "game/world/BakeryTile.h"
#include "platform/ui/Label.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/level/GameLevel.h"

namespace {

using testsupport::GameLevel;

struct Floor0 {
  bakery::Player* baker = nullptr;
  bakery::Collector* stack = nullptr;
  bakery::Oven* oven = nullptr;
};

// Leaves a member null when its object or component is not found, so callers check before use. The
// pointers are borrowed from the scene and are good only while the game runs.
Floor0 floor0(GameLevel& game) {
  Floor0 f;
  plat::GameObject* p = game.world() ? game.world()->currentPlayer() : nullptr;
  f.baker = p ? p->getComponent<bakery::Player>() : nullptr;
  f.stack = p ? p->getComponentInChildren<bakery::Collector>() : nullptr;
  auto* tile = dynamic_cast<bakery::BakeryTile*>(game.world()->tile(0));
  f.oven = tile ? tile->gameObject().getComponentInChildren<bakery::Oven>() : nullptr;
  return f;
}

TEST(MainLevelStackCounter, CountsOverTheBakerAndBlinksFullWithTheSharedFlag) {
  ScratchFolder dir;
  GameLevel game({.dataDir = dir.path().string()});
  if (!game.started()) GTEST_SKIP() << game.error();
  game.steps(5);
  Floor0 f = floor0(game);
  ASSERT_NE(f.stack, nullptr);
  ASSERT_NE(f.oven, nullptr);
  auto* counter = f.baker->gameObject().getComponentInChildren<bakery::CollectorUI>();
  ASSERT_NE(counter, nullptr) << "the baker carries a stack counter";
  plat::Label* label = counter->collected.get();
  ASSERT_NE(label, nullptr);
  const int cap = f.stack->capacity();
  ASSERT_GT(cap, 1);
  EXPECT_EQ(label->text(), "0/" + std::to_string(cap));

  bakery::VariableBoolSO& full = content::UnitKit::of(game.scene()).packIsFull;
  EXPECT_FALSE(full.value);
  // Six rounds at most, so a stack that does not fill ends in the assertion below instead of an
  // endless loop.
  for (int round = 0; round < 6 && !f.stack->isPackFull(); ++round) {
    ASSERT_NE(f.oven->deliverPan(), nullptr);
    // Works from its own list of weak handles, so it does not matter whether taking a cookie
    // changes the pan's list; a handle whose cookie is gone reads as null and is skipped.
    std::vector<plat::Weak<bakery::Cookie>> goods;
    for (bakery::Cookie* c : f.oven->deliverPan()->cookieList()) goods.emplace_back(c);
    for (auto& g : goods)
      if (bakery::Cookie* c = g.get(); c && !f.stack->isPackFull()) {
        f.stack->take(*c);
        // The item that fills the stack turns the count into the full text, so counts are compared
        // only before that: with a capacity of 4, the third take must read "3/4".
        if (!f.stack->isPackFull()) {
          EXPECT_EQ(label->text(),
                    std::to_string(f.stack->collectedItems()) + "/" + std::to_string(cap));
        }
      }
    game.steps(100);
  }
  ASSERT_TRUE(f.stack->isPackFull());
  EXPECT_EQ(label->text(), bakery::CollectorUI::kFullText);
  EXPECT_TRUE(counter->blinking());
  EXPECT_TRUE(full.value);
  ASSERT_NE(counter->collectedTrans.get(), nullptr);
  plat::Transform& pulse = counter->collectedTrans->transform();
  const float a = pulse.localScale().x;
  game.steps(12);
  EXPECT_GT(pulse.localScale().x, a) << "it swells while full";
  game.picture("main-stack-full.png");
}

TEST(MainLevelGems, AGemTheBakerTouchesFliesToTheGemCounterAndPaysAsItLands) {
  ScratchFolder dir;
  GameLevel game({.dataDir = dir.path().string()});
  if (!game.started()) GTEST_SKIP() << game.error();
  game.steps(5);
  Floor0 f = floor0(game);
  ASSERT_NE(f.oven, nullptr);
  ASSERT_NE(f.oven->gemPool(), nullptr);
  bakery::UICollector* hudEnd = nullptr;
  // Several collectors may exist, so the right one is known by its grandparent's name, "Gems".
  for (bakery::UICollector* c : game.all<bakery::UICollector>())
    if (c->transform().parent() && c->transform().parent()->parent() &&
        c->transform().parent()->parent()->gameObject().name() == "Gems")
      hudEnd = c;
  ASSERT_NE(hudEnd, nullptr) << "the gem counter's disc takes the gems";

  auto& gem = dynamic_cast<bakery::Collectible&>(f.oven->gemPool()->retrieve());
  gem.transform().setPosition(f.stack->transform().position());
  const float before = game.status().gems();
  f.stack->take(gem);
  EXPECT_EQ(hudEnd->flights(), 1);
  EXPECT_EQ(gem.gameObject().layer(), bakery::CollectibleUIGrab::kHudLayer) << "drawn over the HUD";
  // At 0.02 s a step this is 0.8 s, with the gem still in the air; the 15 steps further down make
  // it 1.1 s, so the landing has to fall between the two.
  game.steps(40);
  EXPECT_FLOAT_EQ(game.status().gems(), before) << "paid on arrival, not on touch";
  game.picture("main-gem-flight.png");
  game.steps(15);
  EXPECT_FLOAT_EQ(game.status().gems(), before + 1.0f);
  EXPECT_FALSE(gem.gameObject().activeSelf()) << "back in the oven's pool";
  game.steps(100);
  EXPECT_EQ(game.label("GemsNumber"), std::to_string(static_cast<int>(before) + 1));
}

}  // namespace
