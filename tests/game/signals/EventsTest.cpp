/*
 * Tests how steps and signals reach their receivers while the lists of receivers change. Movers
 * are called in registration order by the Move component, whereas signals and ready signals go
 * from the last registered listener to the first. A listener is registered while it is enabled,
 * and its action is bound when it becomes enabled. Ready signals also remember that they are on
 * and tell a late joiner at once. Receivers write their names into a shared list of calls, so the
 * expected results show both who was called and in what order.
 */
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/signals/GameAction.h"
#include "game/signals/GameEvent.h"
#include "game/signals/GameEventListener.h"
#include "game/signals/ReadySignalListener.h"
#include "game/signals/ReadySignalSO.h"
#include "game/signals/Variable.h"
#include "game/signals/VariableTransformSO.h"
#include "game/tick/IMove.h"
#include "game/tick/Move.h"
#include "game/tick/Movers.h"
#include "tests/game/debug/DebugRun.h"

namespace bakery {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A mover that notes its name each step and may do something while it moves.
struct NamedMover : IMove {
  NamedMover(std::string n, std::vector<std::string>& log) : name(std::move(n)), log(log) {}
  void move(float) override {
    log.push_back(name);
    // The name is noted first, so a mover that unregisters itself here still shows up in the calls
    // of that pass.
    if (during) during();
  }
  std::string name;
  std::vector<std::string>& log;
  std::function<void()> during;
};

// A mover that is a component too, so it can be destroyed under the dispatcher's feet.
struct MoverComponent : plat::Component, IMove {
  explicit MoverComponent(std::vector<std::string>& log) : log(log) {}
  void move(float) override { log.push_back(gameObject().name()); }
  std::vector<std::string>& log;
};

// The Move component added in SetUp drives the passes: each loop step makes it run the registered
// movers once. A test that destroys it has to add another before movers are called again.
class Dispatch : public ::testing::Test {
 protected:
  void SetUp() override { run.scene.createObject("Move").addComponent<Move>(); }
  void step() { run.loop.runSteps(1); }

  testing::DebugRun run;
  std::vector<std::string> calls;
  NamedMover a{"A", calls}, b{"B", calls}, c{"C", calls};
};

TEST_F(Dispatch, CallsMoversInRegistrationOrderWithTheStepLength) {
  float seen = 0;
  struct Probe : IMove {
    float* out;
    void move(float dt) override { *out = dt; }
  } probe;
  probe.out = &seen;
  for (IMove* m : {static_cast<IMove*>(&a), static_cast<IMove*>(&b), static_cast<IMove*>(&c)})
    run.movers.registerMover(*m);
  run.movers.registerMover(probe);
  step();
  EXPECT_THAT(calls, ElementsAre("A", "B", "C"));
  EXPECT_FLOAT_EQ(seen, 0.02f);
}

// Removal closes the gap in the list. With A, B, C, B leaves at index 1, C slides down to 1 and
// the pass goes on to index 2, which is past the end. C is missed in that step and runs again in
// the next.
TEST_F(Dispatch, AMoverThatLeavesMidPassMakesTheNextOneWaitAStep) {
  run.movers.registerMover(a);
  run.movers.registerMover(b);
  run.movers.registerMover(c);
  b.during = [&] { run.movers.unregisterMover(b); };
  step();
  EXPECT_THAT(calls, ElementsAre("A", "B"));
  calls.clear();
  step();
  EXPECT_THAT(calls, ElementsAre("A", "C"));
}

// The pass checks the list as it grows, so B, appended while A is running, is still reached in the
// same step.
TEST_F(Dispatch, AMoverThatJoinsMidPassRunsInThatPass) {
  run.movers.registerMover(a);
  a.during = [&] {
    a.during = nullptr;
    run.movers.registerMover(b);
  };
  step();
  EXPECT_THAT(calls, ElementsAre("A", "B"));
}

// A mover registered twice runs twice and counts as two. Removing A from A, B, A takes the one at
// the front and leaves B, A, so the order changes along with the count.
TEST_F(Dispatch, RegistrationIsCountedAndRemovalTakesTheFirstOccurrence) {
  run.movers.registerMover(a);
  run.movers.registerMover(b);
  run.movers.registerMover(a);
  run.movers.unregisterMover(c);  // never registered: nothing happens
  EXPECT_EQ(run.movers.moverCount(), 3);
  step();
  EXPECT_THAT(calls, ElementsAre("A", "B", "A"));
  run.movers.unregisterMover(a);
  calls.clear();
  step();
  EXPECT_THAT(calls, ElementsAre("B", "A"));
  EXPECT_EQ(run.movers.moverCount(), 2);
}

// A frame of 0.1 s holds five steps of 0.02 s, so the step count rises by five while the frame
// count rises by one.
TEST_F(Dispatch, FrameCountsFixedStepsNotDrawnFrames) {
  run.loop.frame(0.1);  // one long frame pays for five steps
  EXPECT_EQ(run.movers.frame(), 5);
  EXPECT_EQ(run.scene.time().frameCount, 1u);
  run.loop.frame(0.01);  // a short one pays for none
  EXPECT_EQ(run.movers.frame(), 5);
}

// The count lives in Movers and not in the Move component, so two steps before the dispatcher is
// destroyed and one after its replacement make 3. Between the two, current() is null.
TEST_F(Dispatch, TheStepCountOutlivesTheLevelsDispatcher) {
  step();
  step();
  run.scene.destroy(*run.scene.find("Move"));
  run.scene.flushDestroyed();
  EXPECT_EQ(run.movers.current(), nullptr);
  run.scene.createObject("Move again").addComponent<Move>();
  step();
  EXPECT_EQ(run.movers.frame(), 3);
  EXPECT_NE(run.movers.current(), nullptr);
}

// Being dropped for having been destroyed differs from leaving in the middle of a pass: here the
// mover behind it still runs in the same step. The dead entry also leaves the list, which takes
// the count from two to one.
TEST_F(Dispatch, ADestroyedMoverThatNeverUnregisteredIsDroppedAndTheNextStillRuns) {
  plat::GameObject& doomed = run.scene.createObject("doomed");
  run.movers.registerMover(doomed.addComponent<MoverComponent>(calls));
  run.movers.registerMover(c);
  run.scene.destroy(doomed);
  run.scene.flushDestroyed();
  step();
  EXPECT_THAT(calls, ElementsAre("C"));
  EXPECT_EQ(run.movers.moverCount(), 1);
}

// Move needs the scene to provide Movers and throws while it is being added, so the mistake shows
// at setup and not at the first step.
TEST(MoversService, ASceneWithoutMoversIsAWiringErrorNamedAsSuch) {
  plat::Scene scene;
  plat::GameObject& o = scene.createObject("Move");
  EXPECT_THROW(o.addComponent<Move>(), std::logic_error);
}

// ---- signals -----------------------------------------------------------------------------------

// The component that listeners call: notes every call with its object's name.
struct Probe : plat::Component {
  explicit Probe(std::vector<std::string>& log) : log(log) {}
  void hit() { log.push_back(gameObject().name()); }
  // Cut to a whole number so that 42.0 reads "P:42" and not "P:42.000000".
  void take(float v) {
    log.push_back(gameObject().name() + ":" + std::to_string(static_cast<int>(v)));
  }
  void at(glm::vec3 p) {
    log.push_back(gameObject().name() + "@" + std::to_string(static_cast<int>(p.y)));
  }
  // Writes the receiver's name before the "<" and the sender's after it.
  void from(plat::Component& c) {
    log.push_back(gameObject().name() + "<" + c.gameObject().name());
  }
  std::vector<std::string>& log;
};

class Signals : public ::testing::Test {
 protected:
  // An object with a probe and a listener that calls the probe's hit().
  GameEventListener& listener(const std::string& name, GameEventSO& event) {
    plat::GameObject& o = run.scene.createObject(name);
    o.addComponent<Probe>(calls);
    // The probe has to be on the object before the listener is added, because adding an enabled
    // listener binds its action right away and reports a target that lacks the component.
    return o.addComponent<GameEventListener>(event,
                                             GameAction<>::bind(o, &Probe::hit, "Probe", "hit"));
  }
  // Name and function are captured by value because the action is kept by the listener and runs
  // long after this call has returned. The name is noted before the function runs, so a listener
  // that removes itself is still recorded.
  GameEventListener& calling(const std::string& name, GameEventSO& event,
                             std::function<void()> fn) {
    plat::GameObject& o = run.scene.createObject(name);
    return o.addComponent<GameEventListener>(event, GameAction<>::call([this, name, fn] {
                                               calls.push_back(name);
                                               fn();
                                             }));
  }

  // Declared before the run so that it is destroyed after it: listeners in the run's scene can
  // still leave their signal when the scene is torn down.
  GameEventSO event;
  testing::DebugRun run;
  std::vector<std::string> calls;
};

TEST_F(Signals, DeliverFromTheLastRegisteredToTheFirst) {
  listener("L1", event);
  listener("L2", event);
  listener("L3", event);
  event.rise();
  EXPECT_THAT(calls, ElementsAre("L3", "L2", "L1"));
}

TEST_F(Signals, ARiseWithNoListenersDoesNothing) {
  GameEventFloatSO lonely;
  lonely.rise(3.0f);
  EXPECT_EQ(lonely.listenerCount(), 0);
}

// Enabling again appends the listener to the end of the list. L1 was first in and so heard last,
// but after its return it is the newest and hears before L2.
TEST_F(Signals, ListenersHearOnlyWhileEnabled) {
  GameEventListener& l1 = listener("L1", event);
  listener("L2", event);
  l1.setEnabled(false);
  event.rise();
  l1.setEnabled(true);
  event.rise();
  EXPECT_THAT(calls, ElementsAre("L2", "L1", "L2"));
}

TEST_F(Signals, AListenerLeavingDuringDeliveryDoesNotStopTheOthers) {
  listener("L1", event);
  listener("L2", event);
  // The action needs a pointer to a listener that does not exist yet. It captures the variable by
  // reference, and the variable is filled in before the first rise.
  GameEventListener* self = nullptr;
  self = &calling("L3", event, [&] { self->setEnabled(false); });
  event.rise();
  event.rise();
  EXPECT_THAT(calls, ElementsAre("L3", "L2", "L1", "L2", "L1"));
}

// Delivery begins at index 4 with L5, whose action leaves just L3 and L4 at indexes 0 and 1.
// Simply counting on from 4 to 3 would read past the end; delivery has to continue with L4 at 1
// and then L3 at 0.
TEST_F(Signals, AListenerThatRemovesSeveralNeverSendsDeliveryPastTheEnd) {
  GameEventListener& l1 = listener("L1", event);
  GameEventListener& l2 = listener("L2", event);
  listener("L3", event);
  listener("L4", event);
  GameEventListener* self = nullptr;
  // At L5, drop itself and the two oldest: the index must come back inside the list.
  self = &calling("L5", event, [&] {
    self->setEnabled(false);
    l1.setEnabled(false);
    l2.setEnabled(false);
  });
  event.rise();
  EXPECT_THAT(calls, ElementsAre("L5", "L4", "L3"));
  EXPECT_EQ(event.listenerCount(), 2);
}

// Removal can move listeners that are still waiting. When L2 removes L4, which has already been
// called, L1 must still follow; when L4 removes L3, the next call goes to L2. A removed listener
// that was still waiting is not called in that delivery.
TEST_F(Signals, EveryListenerIsCalledOnceWhateverADeliveryRemoves) {
  // L1 .. L4 registered in order, so L4 hears first; at `who`'s turn it removes `removed`.
  struct Case {
    const char* what;
    std::string who;
    std::vector<std::string> removed;
    std::vector<std::string> first;  // the delivery in which they leave
    std::vector<std::string> next;
  };
  const Case cases[] = {
      {"itself", "L4", {"L4"}, {"L4", "L3", "L2", "L1"}, {"L3", "L2", "L1"}},
      {"an older one", "L4", {"L1"}, {"L4", "L3", "L2"}, {"L4", "L3", "L2"}},
      {"the next in line", "L4", {"L3"}, {"L4", "L2", "L1"}, {"L4", "L2", "L1"}},
      {"one already called", "L2", {"L4"}, {"L4", "L3", "L2", "L1"}, {"L3", "L2", "L1"}},
      {"itself and every older one", "L3", {"L3", "L1", "L2"}, {"L4", "L3"}, {"L4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameEventSO signal;
    std::map<std::string, GameEventListener*> byName;
    for (const char* name : {"L1", "L2", "L3", "L4"}) {
      const std::string n = name;
      // The name is captured by value because it changes with each turn of the loop, while the
      // case and the map are captured by reference and outlive both rises. The map is complete by
      // the time the first rise looks up the listeners to remove.
      byName[n] = &run.scene.createObject(n).addComponent<GameEventListener>(
          signal, GameAction<>::call([&, n] {
            calls.push_back(n);
            if (n == c.who)
              for (const std::string& r : c.removed) byName[r]->setEnabled(false);
          }));
    }
    signal.rise();
    EXPECT_EQ(calls, c.first);
    calls.clear();
    signal.rise();
    EXPECT_EQ(calls, c.next);
    calls.clear();
    EXPECT_EQ(signal.listenerCount(), static_cast<int>(c.next.size()));
    // The signal is local to this case but the objects belong to the fixture's scene, so they are
    // destroyed here, before the signal goes out of scope and the next case reuses their names.
    for (auto& [name, l] : byName) run.scene.destroy(l->gameObject());
    run.scene.flushDestroyed();
  }
}

// L1 is alone at index 0 when delivery starts. The joiner is appended at index 1, behind a
// delivery that counts downwards, so it is not reached until the next rise, where it comes first.
TEST_F(Signals, AListenerJoiningDuringDeliveryWaitsForTheNextOne) {
  GameEventListener& late = listener("late", event);
  late.setEnabled(false);
  calling("L1", event, [&] { late.setEnabled(true); });
  event.rise();
  EXPECT_THAT(calls, ElementsAre("L1"));
  calls.clear();
  event.rise();
  EXPECT_THAT(calls, ElementsAre("late", "L1"));
}

// The failed binding is logged once, when the listener is enabled, with the holder, the target and
// the reason. The rise that follows passes over it and adds no call for it, while L3 and L1 hear
// as usual.
TEST_F(Signals, AnUnbindableListenerIsReportedWhenEnabledAndSkipped) {
  listener("L1", event);
  plat::GameObject& target = run.scene.createObject("NoProbeHere");
  run.scene.createObject("broken").addComponent<GameEventListener>(
      event, GameAction<>::bind(target, &Probe::hit, "Probe", "hit"));
  listener("L3", event);
  ASSERT_EQ(run.lines.size(), 1u);
  EXPECT_THAT(run.lines[0], HasSubstr("'broken' cannot call NoProbeHere/Probe.hit"));
  EXPECT_THAT(run.lines[0], HasSubstr("'NoProbeHere' has no Probe"));
  event.rise();
  EXPECT_THAT(calls, ElementsAre("L3", "L1"));
}

// The holder is inactive when its listener is added, so nothing is bound yet and the missing probe
// is not reported. Activating the holder binds the action, and by then the target has its probe.
TEST_F(Signals, TheResponseIsResolvedWhenTheListenerBecomesEnabled) {
  plat::GameObject& target = run.scene.createObject("target");
  plat::GameObject& holder = run.scene.createObject("holder");
  holder.setActive(false);
  holder.addComponent<GameEventListener>(event,
                                         GameAction<>::bind(target, &Probe::hit, "Probe", "hit"));
  target.addComponent<Probe>(calls);  // added after authoring, before enabling
  holder.setActive(true);
  event.rise();
  EXPECT_THAT(calls, ElementsAre("target"));
  EXPECT_THAT(run.lines, IsEmpty());
}

// The target object stays alive and loses just the probe, so the action has to notice the death of
// the component it was bound to and not that of the object.
TEST_F(Signals, ACallIntoADestroyedComponentIsSkipped) {
  listener("L1", event);
  plat::GameObject& target = run.scene.createObject("target");
  Probe& probe = target.addComponent<Probe>(calls);
  run.scene.createObject("holder").addComponent<GameEventListener>(
      event, GameAction<>::bind(target, &Probe::hit, "Probe", "hit"));
  run.scene.destroy(probe);  // after the listener bound to it
  run.scene.flushDestroyed();
  event.rise();
  EXPECT_THAT(calls, ElementsAre("L1"));
}

// Each signal type passes its own kind of value: a float, a vector and a reference to a component.
// The sender handed to the last one is a listener on P itself, which is why both sides of "P<P"
// are the same.
TEST_F(Signals, TypedSignalsHandTheirValueToTheBoundMethod) {
  plat::GameObject& o = run.scene.createObject("P");
  o.addComponent<Probe>(calls);
  GameEventFloatSO coins;
  GameEventVector3SO where;
  GameEventComponentSO who;
  o.addComponent<GameEventFloatListener>(coins,
                                         GameAction<float>::bind(o, &Probe::take, "Probe", "take"));
  o.addComponent<GameEventVector3Listener>(
      where, GameAction<glm::vec3>::bind(o, &Probe::at, "Probe", "at"));
  auto& whoListener = o.addComponent<GameEventComponentListener>(
      who, GameAction<plat::Component&>::bind(o, &Probe::from, "Probe", "from"));
  coins.rise(42.0f);
  where.rise(glm::vec3(0, 7, 0));
  who.rise(whoListener);
  EXPECT_THAT(calls, ElementsAre("P:42", "P@7", "P<P"));
}

// Changing the signal leaves the old one and joins the new one without the listener being disabled
// in between. Both signals rise, but one call arrives, from the new one.
TEST_F(Signals, MovingAListenerToAnotherSignalWhileEnabledReRegistersIt) {
  GameEventSO other;
  GameEventListener& l = listener("L1", event);
  l.setEvent(&other);
  event.rise();
  other.rise();
  EXPECT_THAT(calls, ElementsAre("L1"));
  EXPECT_EQ(event.listenerCount(), 0);
}

// The signals are declared outside the block and outlive the scene. The listeners must have left
// both lists by the time the scene is gone; otherwise the rise and the activate below would call
// into destroyed components.
TEST(SignalsAcrossScenes, ASceneTornDownWithoutHooksLeavesNoListenerBehind) {
  GameEventSO event;
  ReadySignalSO ready;
  int calls = 0;
  {
    plat::Scene scene;
    plat::GameObject& o = scene.createObject("hud");
    o.addComponent<GameEventListener>(event, GameAction<>::call([&] { ++calls; }));
    o.addComponent<ReadySignalListener>(ready, GameAction<>::call([&] { ++calls; }));
    ASSERT_EQ(event.listenerCount(), 1);
  }
  EXPECT_EQ(event.listenerCount(), 0);
  EXPECT_EQ(ready.listenerCount(), 0);
  event.rise();
  ready.activate();
  EXPECT_EQ(calls, 0);
}

// ---- ready signals -----------------------------------------------------------------------------

class Ready : public ::testing::Test {
 protected:
  // Active state is set before the listener is added, so with enabled false it neither registers
  // nor hears a signal that is already on. A "+" after the name marks an activate call and a "-" a
  // deactivate call.
  ReadySignalListener& join(const std::string& name, bool enabled = true) {
    plat::GameObject& o = run.scene.createObject(name);
    o.setActive(enabled);
    return o.addComponent<ReadySignalListener>(
        signal, GameAction<>::call([this, name] { calls.push_back(name + "+"); }),
        GameAction<>::call([this, name] { calls.push_back(name + "-"); }));
  }

  ReadySignalSO signal;
  testing::DebugRun run;
  std::vector<std::string> calls;
};

// Activating a signal that is already on is not filtered out: the second call tells both listeners
// again, the newest first.
TEST_F(Ready, ActivateAndDeactivateTellEveryListenerLastFirstOnEveryCall) {
  join("R1");
  join("R2");
  signal.activate();
  signal.activate();
  signal.deactivate();
  EXPECT_THAT(calls, ElementsAre("R2+", "R1+", "R2+", "R1+", "R2-", "R1-"));
  EXPECT_FALSE(signal.ready());
}

// Enabling the listener is what triggers the call, with no new activate: while its object is
// inactive it hears nothing, although the signal is on.
TEST_F(Ready, ALateJoinerIsToldAtOnceWhileTheSignalIsOn) {
  signal.activate();
  ReadySignalListener& late = join("late", false);
  EXPECT_THAT(calls, IsEmpty());
  late.gameObject().setActive(true);
  EXPECT_THAT(calls, ElementsAre("late+"));
}

// A joiner is told about the present state and not about past changes, so neither the earlier
// activate nor the deactivate reaches it.
TEST_F(Ready, AJoinerAfterDeactivateHearsNothingUntilTheNextActivate) {
  signal.activate();
  signal.deactivate();
  join("late");
  EXPECT_THAT(calls, IsEmpty());
  signal.activate();
  EXPECT_THAT(calls, ElementsAre("late+"));
}

// An absent deactivate action is allowed and logs nothing, unlike an action whose target cannot be
// bound.
TEST_F(Ready, AListenerWithoutADeactivateActionIsSkippedQuietly) {
  plat::GameObject& o = run.scene.createObject("only-on");
  o.addComponent<ReadySignalListener>(signal,
                                      GameAction<>::call([this] { calls.push_back("on"); }));
  join("R");
  signal.activate();
  signal.deactivate();
  EXPECT_THAT(calls, ElementsAre("R+", "on", "R-"));
  EXPECT_THAT(run.lines, IsEmpty());
}

TEST_F(Ready, AListenerLeavingDuringActivateDoesNotStopTheOthers) {
  join("R1");
  plat::GameObject& o = run.scene.createObject("leaver");
  ReadySignalListener* self = nullptr;
  self = &o.addComponent<ReadySignalListener>(signal, GameAction<>::call([&] {
                                                calls.push_back("leaver+");
                                                self->setEnabled(false);
                                              }));
  signal.activate();
  EXPECT_THAT(calls, ElementsAre("leaver+", "R1+"));
  EXPECT_EQ(signal.listenerCount(), 1);
}

// The action runs inside addComponent, before the listener's reference has been returned, so it
// finds the listener through the object. Leaving at that moment must stick: registration may not
// be completed after the call, or the second activate would reach it.
TEST_F(Ready, AListenerLeavingInItsAtOnceCallIsGoneForGood) {
  signal.activate();
  plat::GameObject& o = run.scene.createObject("once");
  o.addComponent<ReadySignalListener>(signal, GameAction<>::call([&] {
                                        calls.push_back("once+");
                                        o.getComponent<ReadySignalListener>()->setEnabled(false);
                                      }));
  EXPECT_THAT(calls, ElementsAre("once+"));
  EXPECT_EQ(signal.listenerCount(), 0);
  signal.activate();
  EXPECT_THAT(calls, ElementsAre("once+"));
}

// R3 is at index 2 when it removes R1 at index 0. R2 then slides from 1 to 0, and it must be
// called exactly once, neither skipped nor repeated.
TEST_F(Ready, AListenerRemovingAnOlderOneDuringActivateCallsNoOneTwice) {
  ReadySignalListener& r1 = join("R1");
  join("R2");
  plat::GameObject& o = run.scene.createObject("R3");
  o.addComponent<ReadySignalListener>(signal, GameAction<>::call([&] {
                                        calls.push_back("R3+");
                                        r1.setEnabled(false);
                                      }));
  signal.activate();
  EXPECT_THAT(calls, ElementsAre("R3+", "R2+"));
  EXPECT_EQ(signal.listenerCount(), 2);
}

// ---- shared variables --------------------------------------------------------------------------

TEST(SharedVariables, AReferenceToASceneObjectReadsEmptyOnceItIsGone) {
  // Both kinds of variable are set to the same object, one through its transform and one directly.
  // After the object is destroyed and flushed they must read as null and not keep the old address,
  // so a reader can test for null before using them.
  plat::Scene scene;
  VariableTransformSO player;
  VariableRefSO<plat::GameObject> world;
  plat::GameObject& o = scene.createObject("player");
  player.setValue(&o.transform());
  world.value = o;
  EXPECT_EQ(player.value(), &o.transform());
  scene.destroy(o);
  scene.flushDestroyed();
  EXPECT_EQ(player.value(), nullptr);
  EXPECT_EQ(world.value.get(), nullptr);
}

}  // namespace
}  // namespace bakery
