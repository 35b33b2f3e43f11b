#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/GameLoop.h"
#include "platform/scene/Scene.h"

namespace plat {
namespace {

using ::testing::ElementsAre;

struct Host : Component {};

class Routines : public ::testing::Test {
 protected:
  Scene scene;
  GameLoop loop{scene};
  GameObject& object = scene.createObject("host");
  Host& host = object.addComponent<Host>();
  std::vector<std::string> log;
};

Routine nested(std::vector<std::string>& log) {
  log.push_back("nested begins");
  co_await NextFrame{};
  log.push_back("nested ends");
}

Routine script(std::vector<std::string>& log) {
  log.push_back("first step");
  co_await NextFrame{};
  log.push_back("next frame");
  co_await WaitSeconds{0.1f};
  log.push_back("after 0.1 s");
  co_await nested(log);
  log.push_back("done");
}

TEST_F(Routines, FirstStepRunsInsideStartThenFramesAndGameSeconds) {
  host.startRoutine(script(log));
  EXPECT_THAT(log, ElementsAre("first step"));
  loop.runSteps(1);  // 0.02 s
  EXPECT_THAT(log, ElementsAre("first step", "next frame"));
  loop.runSteps(4);  // 0.10 s: the wait began at 0.02, so it is not over yet
  EXPECT_EQ(log.size(), 2u);
  loop.runSteps(1);
  EXPECT_THAT(log, ElementsAre("first step", "next frame", "after 0.1 s", "nested begins"));
  loop.runSteps(1);
  EXPECT_THAT(log, ElementsAre("first step", "next frame", "after 0.1 s", "nested begins",
                               "nested ends", "done"));
  EXPECT_EQ(scene.routines().count(), 0u);
}

Routine forever(int& counter) {
  for (;;) {
    ++counter;
    co_await NextFrame{};
  }
}

TEST_F(Routines, DeactivationStopsThemForGoodButDisablingTheComponentDoesNot) {
  int ticks = 0;
  host.startRoutine(forever(ticks));
  host.setEnabled(false);
  loop.runSteps(2);
  EXPECT_EQ(ticks, 3);
  object.setActive(false);
  object.setActive(true);
  loop.runSteps(2);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(scene.routines().count(), 0u);
}

Routine selfDestroying(Scene& scene, GameObject& object, int& steps) {
  ++steps;
  scene.destroy(object);
  co_await NextFrame{};
  ++steps;  // never reached: the owner is gone
}

TEST_F(Routines, NeverResumeIntoADeadObject) {
  int steps = 0;
  Weak<Host> handle(host);
  host.startRoutine(selfDestroying(scene, object, steps));
  loop.runSteps(3);
  EXPECT_EQ(steps, 1);
  EXPECT_FALSE(handle);
}

Routine deactivatesItself(GameObject& object, int& steps) {
  ++steps;
  co_await NextFrame{};
  object.setActive(false);  // stops this very routine while it runs
  ++steps;
  co_await NextFrame{};
  ++steps;
}

TEST_F(Routines, StoppingTheRunningRoutineFinishesItsStepOnly) {
  int steps = 0;
  host.startRoutine(deactivatesItself(object, steps));
  loop.runSteps(3);
  EXPECT_EQ(steps, 2);
}

TEST_F(Routines, CannotStartOnAnInactiveObject) {
  int ticks = 0;
  object.setActive(false);
  EXPECT_EQ(host.startRoutine(forever(ticks)), 0u);
  EXPECT_EQ(ticks, 0);
}

TEST_F(Routines, DelayedCallsCancelByNameAndRepeat) {
  host.invoke("Resume", 0.05f, [&] { log.push_back("Resume"); });
  host.invoke("Other", 0.05f, [&] { log.push_back("Other"); });
  host.invoke(
      "Tick", 0.02f, [&] { log.push_back("Tick"); }, 0.04f);
  EXPECT_TRUE(host.isInvoking("Resume"));
  host.cancelInvoke("Resume");
  EXPECT_FALSE(host.isInvoking("Resume"));
  loop.runSteps(5);  // 0.10 s: Tick at 0.02, 0.06, 0.10; Other at 0.05 (seen at 0.06)
  EXPECT_THAT(log, ElementsAre("Tick", "Other", "Tick", "Tick"));
  host.cancelInvoke();
  loop.runSteps(5);
  EXPECT_EQ(log.size(), 4u);
}

TEST_F(Routines, DelayedCallsDieWithTheirComponent) {
  int calls = 0;
  host.invoke("Later", 0.02f, [&] { ++calls; });
  scene.destroy(host);
  loop.runSteps(3);
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace plat
