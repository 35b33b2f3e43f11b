#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/GameLoop.h"
#include "platform/scene/Scene.h"
#include "tests/platform/scene/Recorder.h"

namespace plat {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Recorder;

class Lifecycle : public ::testing::Test {
 protected:
  // A root with two children, each with a recorder; the second child starts inactive when asked.
  Template tree(bool secondInactive = false) {
    return Template("tree", [this, secondInactive](Scene& s) -> GameObject& {
      GameObject& root = s.createObject("root");
      root.addComponent<Recorder>(log);
      GameObject& a = s.createObject("a", &root.transform());
      a.addComponent<Recorder>(log);
      GameObject& b = s.createObject("b", &root.transform());
      b.addComponent<Recorder>(log);
      if (secondInactive) b.setActive(false);
      return root;
    });
  }
  Scene scene;
  GameLoop loop{scene};
  std::vector<std::string> log;
};

TEST_F(Lifecycle, InstantiateCreatesEverythingThenEnablesBeforeReturning) {
  scene.instantiate(tree());
  EXPECT_THAT(log, ElementsAre("root:create", "a:create", "b:create", "root:enable", "a:enable",
                               "b:enable"));
}

TEST_F(Lifecycle, InactiveObjectsOfATemplateWaitForTheirFirstActivation) {
  GameObject& root = scene.instantiate(tree(true));
  EXPECT_THAT(log, ElementsAre("root:create", "a:create", "root:enable", "a:enable"));
  log.clear();
  root.transform().child(1).gameObject().setActive(true);
  EXPECT_THAT(log, ElementsAre("b:create", "b:enable"));
}

TEST_F(Lifecycle, StartRunsOnceBeforeTheFirstTickAndOnlyWhileEnabled) {
  GameObject& o = scene.createObject("o");
  auto& r = o.addComponent<Recorder>(log);
  GameObject& off = scene.createObject("off");
  auto& disabled = off.addComponent<Recorder>(log);
  disabled.setEnabled(false);
  log.clear();
  loop.runSteps(2);
  EXPECT_THAT(log, ElementsAre("o:start", "o:fixed", "o:update", "o:fixed", "o:update"));
  log.clear();
  disabled.setEnabled(true);
  loop.runSteps(1);
  EXPECT_THAT(log, ElementsAre("off:enable", "off:start", "o:fixed", "off:fixed", "o:update",
                               "off:update"));
  (void)r;
}

TEST_F(Lifecycle, DeactivatingAParentDisablesTheSubtreeOnceAndReadsInactiveInside) {
  GameObject& root = scene.instantiate(tree());
  log.clear();
  root.setActive(false);
  EXPECT_THAT(log, ElementsAre("root:disable", "a:disable", "b:disable"));
  log.clear();
  // Neither a second deactivation nor disabling an already inactive component notifies again.
  root.setActive(false);
  root.transform().child(0).gameObject().setActive(false);
  root.transform().child(1).gameObject().getComponent<Recorder>()->setEnabled(false);
  EXPECT_THAT(log, IsEmpty());
  root.setActive(true);
  EXPECT_THAT(log, ElementsAre("root:enable"));
  EXPECT_TRUE(root.transform().child(0).gameObject().activeSelf() == false);
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheStepAndEmptiesHandles) {
  GameObject& root = scene.instantiate(tree());
  Weak<GameObject> rootHandle(root);
  Weak<Recorder> childHandle(root.transform().child(0).gameObject().getComponent<Recorder>());
  auto* self = root.getComponent<Recorder>();
  // Destroy from inside the doomed component's own hook.
  self->onFixedDo = [&] { scene.destroy(root); };
  log.clear();
  loop.runSteps(1);
  EXPECT_FALSE(rootHandle);
  EXPECT_FALSE(childHandle);
  EXPECT_EQ(scene.objectCount(), 0u);
  EXPECT_THAT(log, ElementsAre("root:start", "a:start", "b:start", "root:fixed", "a:fixed",
                               "b:fixed", "root:disable", "a:disable", "b:disable", "root:destroy",
                               "a:destroy", "b:destroy"));
}

TEST_F(Lifecycle, ComponentsThatLeaveDuringAPassDoNotDisturbTheOthers) {
  std::vector<Recorder*> r;
  for (const char* name : {"p", "q", "s", "t"})
    r.push_back(&scene.createObject(name).addComponent<Recorder>(log));
  loop.runSteps(1);
  // p disables q and itself; s destroys t's object. Everyone else still ticks, in order.
  r[0]->onFixedDo = [&] {
    r[1]->setEnabled(false);
    r[0]->setEnabled(false);
  };
  r[2]->onFixedDo = [&] { scene.destroy(r[3]->gameObject()); };
  log.clear();
  loop.runSteps(1);
  EXPECT_THAT(log, ElementsAre("p:fixed", "q:disable", "p:disable", "s:fixed", "t:fixed",
                               "t:disable", "t:destroy", "s:update"));
}

TEST_F(Lifecycle, ReparentingUnderAnInactiveParentDisables) {
  GameObject& off = scene.createObject("off");
  off.setActive(false);
  GameObject& o = scene.createObject("o");
  o.addComponent<Recorder>(log);
  log.clear();
  o.transform().setParent(&off.transform());
  EXPECT_FALSE(o.activeInHierarchy());
  EXPECT_TRUE(o.activeSelf());
  EXPECT_THAT(log, ElementsAre("o:disable"));
}

TEST_F(Lifecycle, LevelLoadKeepsOnlyWhatAskedToStay) {
  scene.registerLevel("One", [&](Scene& s) { s.createObject("one"); });
  scene.registerLevel("Two", [&](Scene& s) { s.createObject("two"); });
  scene.loadLevel("One");
  loop.runSteps(1);
  scene.createObject("keeper").setKeepOnLevelLoad(true);
  scene.loadLevel("Two");
  loop.runSteps(1);
  EXPECT_EQ(scene.levelName(), "Two");
  EXPECT_EQ(scene.find("one"), nullptr);
  EXPECT_NE(scene.find("two"), nullptr);
  EXPECT_NE(scene.find("keeper"), nullptr);
}

}  // namespace
}  // namespace plat
