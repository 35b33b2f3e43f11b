#include <functional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "content/production/ProductionRunKit.h"
#include "content/sales/SalesKit.h"
#include "content/units/UnitKit.h"
#include "game/debug/Log.h"
#include "game/production/Customer.h"
#include "game/production/Oven.h"
#include "game/save/Database.h"
#include "game/tick/Movers.h"
#include "game/ui/UIButton.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Tweens.h"
#include "tests/support/level/GameLevel.h"

namespace content {
namespace {

// A component whose scene lacks a service it needs fails as it is made, saying who and what.
TEST(ServiceWiring, AComponentMissingAServiceFailsAtItsCreationNamingBoth) {
  struct Case {
    const char* component;
    const char* service;
    std::function<void(plat::GameObject&)> add;
    std::function<void(plat::Scene&)> offer = {};  // what the scene has before
  };
  plat::Tweens tweens{16};
  const Case cases[] = {
      {"plat::BoxCollider", "plat::PhysicsWorld",
       [](plat::GameObject& o) { o.addComponent<plat::BoxCollider>(glm::vec3(1)); }},
      {"plat::MeshRenderer", "plat::Renderer",
       [](plat::GameObject& o) { o.addComponent<plat::MeshRenderer>(); }},
      {"plat::Animator", "plat::AnimationSystem",
       [](plat::GameObject& o) { o.addComponent<plat::Animator>(); }},
      // A button without tweens once acted at once, skipping its press.
      {"bakery::UIButton", "plat::Tweens",
       [](plat::GameObject& o) { o.addComponent<bakery::UIButton>(bakery::UIButton::Settings{}); }},
      {"bakery::Oven", "bakery::Movers",
       [](plat::GameObject& o) { o.addComponent<bakery::Oven>(); }},
      {"bakery::Customer", "bakery::Movers",
       [](plat::GameObject& o) { o.addComponent<bakery::Customer>(); },
       [&](plat::Scene& s) { s.provide(tweens); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component);
    plat::Scene scene;
    if (c.offer) c.offer(scene);
    plat::GameObject& o = scene.createObject("thing");
    try {
      c.add(o);
      ADD_FAILURE() << "made without " << c.service;
    } catch (const std::logic_error& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(c.component), std::string::npos) << what;
      EXPECT_NE(what.find(c.service), std::string::npos) << what;
    }
  }
}

// Built asleep, a component is created only when its object first wakes: that is when it asks.
TEST(ServiceWiring, AComponentBuiltAsleepAsksWhenItWakes) {
  plat::Scene scene;
  plat::GameObject& o = scene.createObject("asleep");
  o.setActive(false);
  o.addComponent<plat::BoxCollider>(glm::vec3(1));
  EXPECT_THROW(o.setActive(true), std::logic_error);
}

// The main level as the app starts it: the engine's services and the run's are all there, and
// the level's world and units run on them.
TEST(ServiceWiring, TheMainLevelStartsWithEveryServiceProvided) {
  testsupport::GameLevel game;
  ASSERT_TRUE(game.started()) << game.error();
  plat::Scene& s = game.scene();
  EXPECT_TRUE(s.service<plat::Renderer>());
  EXPECT_TRUE(s.service<plat::PhysicsWorld>());
  EXPECT_TRUE(s.service<plat::AnimationSystem>());
  EXPECT_TRUE(s.service<plat::UiSystem>());
  EXPECT_TRUE(s.service<plat::Tweens>());
  EXPECT_TRUE(s.service<plat::Input>());
  EXPECT_TRUE(s.service<plat::Random>());
  EXPECT_TRUE(s.service<GameRun>());
  EXPECT_TRUE(s.service<bakery::Movers>());
  EXPECT_TRUE(s.service<bakery::Log>());
  EXPECT_TRUE(s.service<bakery::Database>());
  EXPECT_TRUE(s.service<bakery::GameStatusSO>());
  EXPECT_TRUE(s.service<UnitKit>());
  EXPECT_TRUE(s.service<SalesKit>());
  EXPECT_TRUE(s.service<ProductionRunKit>());
  game.steps(100);
  ASSERT_NE(game.world(), nullptr);
  EXPECT_GE(game.world()->recordCount(), 2);
}

// The run provides the game's services itself; a scene that already offers one was wired twice.
TEST(ServiceWiring, ARunOnASceneThatOffersItsServicesAlreadyIsRefused) {
  bakery::Movers stray;
  const testsupport::LevelSetup offersMovers{
      .before = [&](plat::Engine& e) { e.scene().provide(stray); }};
  EXPECT_THROW(testsupport::GameLevel({}, offersMovers), std::logic_error);
}

}  // namespace
}  // namespace content
