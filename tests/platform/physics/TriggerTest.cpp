#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/physics/TriggerForwarder.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace plat::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

enum class Kind { kDynamic, kKinematic, kStatic, kSleeping, kFrozen };

struct KindCase {
  const char* name;
  Kind kind;
};

class TriggerKinds : public PhysicsTest, public ::testing::WithParamInterface<KindCase> {};

// A visitor of each body kind goes into a trigger box, waits there and leaves: both sides hear
// enter, a stay on every step (the first included) and one exit.
TEST_P(TriggerKinds, EnterStayEveryStepAndLeave) {
  const Kind kind = GetParam().kind;
  GameObject& zone = triggerBox("zone", {0, 0, 0}, {2, 2, 2});
  GameObject& visitor = object("visitor", {10, 0, 0});
  visitor.addComponent<BoxCollider>(glm::vec3(0.5f));
  visitor.addComponent<EventLog>(log);
  Rigidbody* body = nullptr;
  if (kind == Kind::kStatic) {
    // Static visitor, kinematic zone: the pair Bullet itself never makes.
    zone.addComponent<Rigidbody>().setKinematic(true);
  } else {
    body = &visitor.addComponent<Rigidbody>();
    body->setUseGravity(kind == Kind::kFrozen);
    if (kind == Kind::kKinematic) body->setKinematic(true);
    if (kind == Kind::kFrozen) body->setConstraints(Freeze::kAll);
  }
  steps(2);
  EXPECT_THAT(take(), IsEmpty());

  // Whoever moves, the two meet at the origin.
  Transform& mover = kind == Kind::kStatic ? zone.transform() : visitor.transform();
  if (kind == Kind::kStatic) {
    zone.transform().setPosition({10, 0, 0});
  } else {
    visitor.transform().setPosition({0, 0, 0});
  }
  steps(1);
  EXPECT_THAT(take(), ElementsAre("zone>enter:visitor", "visitor>enter:zone", "zone>stay:visitor",
                                  "visitor>stay:zone"));
  if (kind == Kind::kSleeping) body->sleep();
  steps(3);
  if (kind == Kind::kSleeping) {
    EXPECT_TRUE(body->isSleeping());
  }
  EXPECT_EQ(take("zone>stay").size(), 3u);
  if (kind == Kind::kFrozen) {
    EXPECT_NEAR(visitor.transform().position().y, 0.0f, 1e-5f);
  }

  mover.translate({0, 0, 20});
  steps(2);
  EXPECT_THAT(take(), ElementsAre("zone>exit:visitor", "visitor>exit:zone"));
}

INSTANTIATE_TEST_SUITE_P(Bodies, TriggerKinds,
                         ::testing::Values(KindCase{"dynamic", Kind::kDynamic},
                                           KindCase{"kinematic", Kind::kKinematic},
                                           KindCase{"static", Kind::kStatic},
                                           KindCase{"sleeping", Kind::kSleeping},
                                           KindCase{"frozen", Kind::kFrozen}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two that stand still keep their answer from step to step; a change of form (the zone shrunk
// away from a visitor that never moved, their boxes still touching, or grown back over it) is
// seen at the next step.
TEST_F(PhysicsTest, ResizingAStillTriggerEndsAndStartsItsOverlap) {
  GameObject& zone = object("zone", {0, 0, 0});
  auto& ball = zone.addComponent<SphereCollider>(1.0f);
  ball.setTrigger(true);
  zone.addComponent<EventLog>(log);
  // 1.04 from the centre: inside a zone of 1 with its own 0.1, outside one of 0.85.
  GameObject& visitor = object("visitor", {0.6f, 0.6f, 0.6f});
  visitor.addComponent<SphereCollider>(0.1f);
  visitor.addComponent<Rigidbody>().setKinematic(true);
  steps(3);
  EXPECT_EQ(take("zone>").size(), 4u);  // enter and three stays
  ball.setRadius(0.85f);
  steps(2);
  EXPECT_THAT(take("zone>"), ElementsAre("zone>exit:visitor"));
  ball.setRadius(1.0f);
  steps(1);
  EXPECT_THAT(take("zone>"), ElementsAre("zone>enter:visitor", "zone>stay:visitor"));
}

TEST_F(PhysicsTest, StaticPairsAndABodysOwnCollidersNeverReport) {
  triggerBox("zone", {0, 0, 0}, {4, 4, 4});
  GameObject& wall = object("wall", {0, 0, 0});
  wall.addComponent<BoxCollider>(glm::vec3(1.0f));
  wall.addComponent<EventLog>(log);
  // A body with a trigger of its own overlapping its solid part.
  GameObject& unit = ball("unit", {10, 0, 0});
  GameObject& reach = object("reach", {10, 0, 0}, &unit.transform());
  reach.addComponent<CapsuleCollider>(0.7f, 2.0f).setTrigger(true);
  reach.addComponent<EventLog>(log);
  steps(3);
  EXPECT_THAT(take(), IsEmpty());
  EXPECT_EQ(&reach.getComponent<Collider>()->bodyObject(), &unit);
  EXPECT_EQ(&wall.getComponent<Collider>()->bodyObject(), &wall);
}

struct LeaveCase {
  const char* name;
  void (*act)(GameObject& visitor, GameObject& zone, Scene& scene);
};

class TriggerLeaves : public PhysicsTest, public ::testing::WithParamInterface<LeaveCase> {};

// However the overlap ends, each side hears one exit, and nothing after it.
TEST_P(TriggerLeaves, ExactlyOnce) {
  GameObject& zone = triggerBox("zone", {0, 0, 0}, {2, 2, 2});
  GameObject& visitor = ball("visitor", {0, 0, 0});
  steps(2);
  EXPECT_EQ(take("zone>enter").size(), 1u);
  GetParam().act(visitor, zone, scene);
  steps(3);
  std::vector<std::string> exits, rest;
  for (const auto& e : log) (e.find(">exit:") != std::string::npos ? exits : rest).push_back(e);
  EXPECT_THAT(exits, ElementsAre("zone>exit:visitor", "visitor>exit:zone"));
  EXPECT_THAT(rest, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerLeaves,
    ::testing::Values(
        LeaveCase{"DisableVisitorCollider",
                  [](GameObject& v, GameObject&, Scene&) {
                    v.getComponent<Collider>()->setEnabled(false);
                  }},
        LeaveCase{"DisableZoneCollider",
                  [](GameObject&, GameObject& z, Scene&) {
                    z.getComponent<Collider>()->setEnabled(false);
                  }},
        LeaveCase{"DeactivateVisitor",
                  [](GameObject& v, GameObject&, Scene&) { v.setActive(false); }},
        LeaveCase{"DeactivateZone", [](GameObject&, GameObject& z, Scene&) { z.setActive(false); }},
        LeaveCase{"DestroyVisitor", [](GameObject& v, GameObject&, Scene& s) { s.destroy(v); }},
        LeaveCase{"StopDetectingCollisions",
                  [](GameObject& v, GameObject&, Scene&) {
                    v.getComponent<Rigidbody>()->setDetectCollisions(false);
                  }},
        LeaveCase{"Teleport",
                  [](GameObject& v, GameObject&, Scene&) {
                    v.transform().setPosition({50, 0, 0});
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, DestroyedInsideAHandlerStillLeavesOnce) {
  struct DestroyOnEnter : Component {
    void onTriggerEnter(Collider& other) override { scene().destroy(other.bodyObject()); }
  };
  GameObject& zone = triggerBox("zone", {0, 0, 0}, {2, 2, 2});
  zone.addComponent<DestroyOnEnter>();
  ball("visitor", {0, 0, 0});
  steps(3);
  // The zone heard it come and go; the visitor, gone before its own enter, hears nothing.
  EXPECT_THAT(take(), ElementsAre("zone>enter:visitor", "zone>exit:visitor"));
  EXPECT_EQ(scene.find("visitor"), nullptr);
}

TEST_F(PhysicsTest, OverlapEndedBeforeItsEnterIsNeverReported) {
  // The zone turns itself off on the first visitor; the second visitor's overlap began in the
  // same step but had not been announced yet.
  struct CloseOnEnter : Component {
    void onTriggerEnter(Collider&) override {
      gameObject().getComponent<Collider>()->setEnabled(false);
    }
  };
  GameObject& zone = triggerBox("zone", {0, 0, 0}, {4, 2, 2});
  zone.addComponent<CloseOnEnter>();
  ball("a", {-1, 0, 0});
  ball("b", {1, 0, 0});
  steps(2);
  const auto all = take();
  const auto count = [&](const std::string& s) { return std::count(all.begin(), all.end(), s); };
  const int enteredA = static_cast<int>(count("zone>enter:a"));
  const int enteredB = static_cast<int>(count("zone>enter:b"));
  EXPECT_EQ(enteredA + enteredB, 1);
  EXPECT_EQ(count("zone>exit:a"), enteredA);
  EXPECT_EQ(count("zone>exit:b"), enteredB);
  EXPECT_EQ(count("a>exit:zone"), count("a>enter:zone"));
  EXPECT_EQ(count("b>exit:zone"), count("b>enter:zone"));
}

TEST_F(PhysicsTest, SeveralCollidersOfOneObjectReportABodyOnce) {
  // A tag of two overlapping trigger boxes, a visitor with two solid parts.
  GameObject& tag = triggerBox("tag", {0, 0, 0}, {2, 2, 2});
  tag.addComponent<BoxCollider>(glm::vec3(2, 2, 2), glm::vec3(1.5f, 0, 0)).setTrigger(true);
  GameObject& v = ball("visitor", {-5, 0, 0});
  v.addComponent<SphereCollider>(0.25f, glm::vec3(0.5f, 0, 0));
  steps(1);
  v.transform().setPosition({0.5f, 0, 0});  // in both boxes, both parts
  steps(2);
  EXPECT_THAT(take("tag>"),
              ElementsAre("tag>enter:visitor", "tag>stay:visitor", "tag>stay:visitor"));
  v.transform().setPosition({2.0f, 0, 0});  // in the second box only
  steps(1);
  EXPECT_THAT(take("tag>"), ElementsAre("tag>stay:visitor"));
  v.transform().setPosition({9, 0, 0});
  steps(1);
  EXPECT_THAT(take("tag>"), ElementsAre("tag>exit:visitor"));
}

TEST_F(PhysicsTest, SwitchingToSolidKeepsATriggerToTriggerOverlap) {
  // A collectible lands as a trigger and turns solid a step later, inside a collector's reach.
  GameObject& collector = object("collector", {0, 0, 0});
  collector.addComponent<CapsuleCollider>(0.7f, 2.0f).setTrigger(true);
  collector.addComponent<Rigidbody>().setKinematic(true);
  collector.addComponent<EventLog>(log);
  GameObject& item = ball("item", {0, 0, 0});
  Collider& itemCollider = *item.getComponent<Collider>();
  itemCollider.setTrigger(true);
  steps(1);
  EXPECT_EQ(take("collector>enter").size(), 1u);
  itemCollider.setTrigger(false);
  steps(2);
  EXPECT_THAT(take("collector>"), ElementsAre("collector>stay:item", "collector>stay:item"));
  // Solid now: rays find it.
  EXPECT_TRUE(world.raycast({0, 5, 0}, {0, -1, 0}, 10.0f, layerBit(0)).has_value());
}

// A zone on no body meets a trigger that a body carries (a carrier's reach walking into a
// floor's zone), after the body stood still long enough to settle among the ground.
TEST_F(PhysicsTest, StillTriggerMeetsATriggerABodyCarries) {
  triggerBox("zone", {0, 0, 0}, {2, 2, 2});
  GameObject& carrier = object("carrier", {10, 0, 0});
  carrier.addComponent<Rigidbody>().setKinematic(true);
  GameObject& reach = object("reach", {10, 0, 0}, &carrier.transform());
  reach.addComponent<SphereCollider>(0.5f).setTrigger(true);
  reach.addComponent<EventLog>(log);
  steps(5);
  EXPECT_THAT(take(), IsEmpty());
  carrier.transform().setPosition({0, 0, 0});
  steps(1);
  // The zone hears the body that carries the reach.
  EXPECT_THAT(take(), ElementsAre("zone>enter:carrier", "reach>enter:zone", "zone>stay:carrier",
                                  "reach>stay:zone"));
  carrier.transform().setPosition({10, 0, 0});
  steps(1);
  EXPECT_THAT(take(), ElementsAre("zone>exit:carrier", "reach>exit:zone"));
}

TEST_F(PhysicsTest, LayerMatrixFiltersTriggers) {
  GameObject& zone = triggerBox("zone", {0, 0, 0}, {2, 2, 2});
  zone.setLayer(8);
  GameObject& unit = ball("unit", {0, 0, 0});
  unit.setLayer(3);
  world.setLayerCollision(3, 8, false);
  steps(2);
  EXPECT_THAT(take(), IsEmpty());
  world.setLayerCollision(3, 8, true);
  steps(1);
  EXPECT_EQ(take("zone>enter").size(), 1u);
}

TEST_F(PhysicsTest, ForwarderPassesItsObjectsNotificationsOn) {
  GameObject& zone = triggerBox("zone", {0, 0, 0}, {2, 2, 2});
  auto& forwarder = zone.addComponent<TriggerForwarder>();
  std::vector<std::string> got;
  forwarder.setEnter([&](Collider& c) { got.push_back("in:" + c.bodyObject().name()); });
  forwarder.setExit([&](Collider& c) { got.push_back("out:" + c.bodyObject().name()); });
  GameObject& v = ball("visitor", {0, 0, 0});
  steps(3);
  v.setActive(false);
  steps(1);
  EXPECT_THAT(got, ElementsAre("in:visitor", "out:visitor"));
}

}  // namespace
}  // namespace plat::testing
