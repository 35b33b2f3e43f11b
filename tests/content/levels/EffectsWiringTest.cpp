#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "content/hud/HudAssets.h"
#include "content/levels/GameRun.h"
#include "content/units/UnitKit.h"
#include "game/effects/EightTrace.h"
#include "game/effects/Rotor.h"
#include "game/effects/Shake.h"
#include "game/production/Oven.h"
#include "game/tick/Movers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/scene/Weak.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/level/GameLevel.h"

namespace content {
namespace {

using testsupport::GameLevel;

struct Game : GameLevel {
  explicit Game(const std::string& dataDir,
                plat::EngineOptions::Display display = plat::EngineOptions::Display::Offscreen,
                testsupport::LevelSetup level = {})
      : GameLevel({.display = display, .dataDir = dataDir, .seed = 9}, level) {
    if (started()) steps(2);
  }
  bakery::EightTrace* hand() { return first<bakery::EightTrace>(); }
  bakery::Movers& movers() { return scene().require<bakery::Movers>("the effects test"); }
};

// A new save shows the steering hand tracing its eight; opening the settings takes it away, and
// the next start shows none.
TEST(EffectsWiring, TheSteeringHandShowsOnTheFirstStartUntilTheSettingsOpen) {
  ScratchFolder dir;
  {
    Game game(dir.path().string());
    if (!game.started()) GTEST_SKIP() << game.error();
    bakery::EightTrace* hand = game.hand();
    ASSERT_NE(hand, nullptr);
    plat::RectTransform* tip = hand->point.get();
    ASSERT_NE(tip, nullptr);
    const glm::vec2 was = tip->anchoredPosition();
    game.steps(40);
    EXPECT_NE(tip->anchoredPosition(), was);
    game.picture("effects-hand.png");
    plat::Weak<plat::GameObject> obj(hand->gameObject());
    game.run().hud().disableEightTrace.rise();
    game.steps(1);
    EXPECT_EQ(obj.get(), nullptr);
  }
  Game again(dir.path().string());
  ASSERT_TRUE(again.started());
  EXPECT_EQ(again.status().sessionCount(), 1);
  EXPECT_EQ(again.hand(), nullptr);
}

TEST(EffectsWiring, TheFirstSteerTakesTheHandAwayToo) {
  Game game("-");
  if (!game.started()) GTEST_SKIP() << game.error();
  ASSERT_NE(game.hand(), nullptr);
  UnitKit::of(game.scene()).firstTouch.rise();
  game.steps(1);
  EXPECT_EQ(game.hand(), nullptr);
}

// Each oven's look shakes every two seconds and settles back; its collider never moves. The
// gift at the sign's next step turns (floor 1's sign: the first floor's shows from its second
// level on).
TEST(EffectsWiring, OvensShakeAndTheNextGiftTurns) {
  Game game("-", plat::EngineOptions::Display::Offscreen, {.before = testsupport::boughtFloors(2)});
  if (!game.started()) GTEST_SKIP() << game.error();
  const auto shakes = game.all<bakery::Shake>(true);
  ASSERT_FALSE(shakes.empty());
  for (bakery::Shake* s : shakes) {
    ASSERT_NE(s->transform().parent(), nullptr);
    EXPECT_NE(s->transform().parent()->gameObject().getComponent<plat::BoxCollider>(), nullptr);
    EXPECT_NE(s->transform().parent()->parent()->gameObject().getComponent<bakery::Oven>(),
              nullptr);
  }
  bakery::Shake& s = *shakes.front();
  plat::Transform& body = *s.transform().parent();
  const glm::vec3 bodyAt = body.position();
  const auto gifts = game.all<bakery::Rotor>(true);
  ASSERT_FALSE(gifts.empty());
  const glm::quat giftWas = gifts.front()->transform().localRotation();
  int shaken = 0, moved = 0;
  for (int i = 0; i < 250; ++i) {
    game.steps(1);
    if (s.shaking()) {
      ++shaken;
      moved += s.transform().localPosition() != s.basePosition();
    } else {
      EXPECT_EQ(s.transform().localPosition(), s.basePosition());
    }
    EXPECT_EQ(body.position(), bodyAt);
  }
  EXPECT_GE(shaken, 10);
  EXPECT_GT(moved, 0);
  EXPECT_NE(gifts.front()->transform().localRotation(), giftWas);
}

// Nobody sees a headless run: the effects are there but do no work in its steps.
TEST(EffectsWiring, HeadlessTheEffectsDoNoWork) {
  Game game("-", plat::EngineOptions::Display::None);
  ASSERT_TRUE(game.started()) << game.error();
  game.steps(150);
  const auto shakes = game.all<bakery::Shake>(true);
  ASSERT_FALSE(shakes.empty());
  for (bakery::Shake* s : shakes) EXPECT_FALSE(game.movers().isRegistered(*s));
  ASSERT_NE(game.hand(), nullptr);
  EXPECT_FALSE(game.movers().isRegistered(*game.hand()));
  for (bakery::Rotor* r : game.all<bakery::Rotor>(true)) EXPECT_FALSE(r->enabled());
}

}  // namespace
}  // namespace content
