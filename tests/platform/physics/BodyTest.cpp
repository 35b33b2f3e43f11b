#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/platform/physics/PhysicsFixture.h"

namespace plat::testing {
namespace {

using ::testing::UnorderedElementsAre;

TEST_F(PhysicsTest, ConstraintsHoldTheFrozenAxes) {
  struct Case {
    const char* name;
    Freeze freeze;
    glm::bvec3 moves;  // x, y, z free to move
    bool turns;
  } cases[] = {
      {"none", Freeze::kNone, {true, true, true}, true},
      {"xz", Freeze::kPositionXZ, {false, true, false}, true},
      {"xz+rotation", Freeze::kPositionXZAndRotation, {false, true, false}, false},
      {"all", Freeze::kAll, {false, false, false}, false},
  };
  for (const Case& c : cases) {
    GameObject& o = object(c.name, {0, 10, 0});
    o.addComponent<BoxCollider>(glm::vec3(0.5f));
    auto& body = o.addComponent<Rigidbody>();
    body.setConstraints(c.freeze);
    body.setVelocity({1, 0, 1});
    body.setAngularVelocity({0, 3, 0});
    steps(10);
    const glm::vec3 p = o.transform().position();
    EXPECT_EQ(std::abs(p.x) > 0.05f, c.moves.x) << c.name;
    EXPECT_EQ(p.y < 9.95f, c.moves.y) << c.name;
    EXPECT_EQ(std::abs(p.z) > 0.05f, c.moves.z) << c.name;
    EXPECT_EQ(std::abs(o.transform().eulerAngles().y) > 1.0f, c.turns) << c.name;
    scene.destroy(o);
    steps(1);
  }
}

TEST_F(PhysicsTest, ExplosionFallsOffLinearlyAndActsOnce) {
  // Bodies at rest, no gravity, at growing distances from the blast.
  const float distances[] = {1.0f, 10.0f, 30.0f, 50.0f};
  std::vector<Rigidbody*> bodies;
  for (float d : distances) {
    GameObject& o = object("at" + std::to_string(int(d)), {d, 0, 0});
    o.addComponent<SphereCollider>(0.1f);
    auto& b = o.addComponent<Rigidbody>(2.0f);
    b.setUseGravity(false);
    b.setAngularDrag(0);
    b.addExplosionForce(500.0f * b.mass(), {0, 0, 0}, 45.0f);
    bodies.push_back(&b);
  }
  steps(1);
  // Force for one step: speed = 500 × step × (1 − distance / radius), away from the centre.
  for (size_t i = 0; i < bodies.size(); ++i) {
    const float nearest = distances[i] - 0.1f;
    const float expected = nearest > 45.0f ? 0.0f : 500.0f * 0.02f * (1.0f - nearest / 45.0f);
    EXPECT_NEAR(bodies[i]->velocity().x, expected, 0.05f) << distances[i];
  }
  const float once = bodies[0]->velocity().x;
  steps(5);
  EXPECT_NEAR(bodies[0]->velocity().x, once, 1e-3f);
}

TEST_F(PhysicsTest, ContactBeginsAreReportedOnceToBothSides) {
  GameObject& stack = object("stack", {0, 0, 0});
  stack.addComponent<BoxCollider>(glm::vec3(4, 1, 4));
  stack.addComponent<EventLog>(log);
  GameObject& unit = object("unit", {0, 1.5f, 0});
  unit.addComponent<SphereCollider>(0.5f);
  unit.addComponent<Rigidbody>();
  unit.addComponent<EventLog>(log);
  steps(60);  // falls, lands and rests
  EXPECT_THAT(take(), UnorderedElementsAre("stack>hit:unit", "unit>hit:stack"));
}

TEST_F(PhysicsTest, KinematicBodiesFollowMovePositionAndPushOthers) {
  GameObject& pusher = object("pusher", {0, 0.5f, 0});
  pusher.addComponent<BoxCollider>(glm::vec3(1.0f));
  auto& kin = pusher.addComponent<Rigidbody>();
  kin.setKinematic(true);
  GameObject& crate = object("crate", {1.2f, 0.5f, 0});
  crate.addComponent<BoxCollider>(glm::vec3(1.0f));
  crate.addComponent<Rigidbody>().setUseGravity(false);
  for (int i = 1; i <= 25; ++i) {
    kin.movePosition({0.04f * i, 0.5f, 0});
    steps(1);
  }
  EXPECT_NEAR(pusher.transform().position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(kin.position().x, 1.0f, 1e-4f);
  // Pushed ahead, not passed through; it carries on once the pusher stops.
  const float x = crate.transform().position().x;
  EXPECT_GT(x, 1.75f);
  steps(5);
  EXPECT_GT(crate.transform().position().x, x + 0.05f);
}

TEST_F(PhysicsTest, SwitchingOffPhysicsInOrderLeavesABodyWhereItIs) {
  // Velocity zeroed, kinematic on, collisions off, collider off; then back.
  GameObject& good = object("good", {0, 3, 0});
  auto& collider = good.addComponent<BoxCollider>(glm::vec3(0.5f));
  auto& body = good.addComponent<Rigidbody>();
  body.setCollisionDetection(CollisionDetection::kContinuous);
  steps(5);
  body.setCollisionDetection(CollisionDetection::kDiscrete);
  body.setVelocity({0, 0, 0});
  body.setAngularVelocity({0, 0, 0});
  body.setKinematic(true);
  body.setDetectCollisions(false);
  collider.setEnabled(false);
  const float y = good.transform().position().y;
  steps(20);
  EXPECT_FLOAT_EQ(good.transform().position().y, y);
  EXPECT_FALSE(world.raycast({0, 10, 0}, {0, -1, 0}));

  collider.setEnabled(true);
  body.setKinematic(false);
  body.setDetectCollisions(true);
  body.setCollisionDetection(CollisionDetection::kContinuous);
  EXPECT_TRUE(world.raycast({0, 10, 0}, {0, -1, 0}));
  steps(5);
  EXPECT_LT(good.transform().position().y, y - 0.05f);
}

// A carried good: kinematic and meeting nothing while its carrier walks it about. Once it meets
// things again (kinematic still, or dynamic), rays, triggers and the solver find it where it
// stands, not where it was taken up.
TEST_F(PhysicsTest, ACarriedBodyMeetsThingsWhereItWasCarriedTo) {
  for (const bool dynamic : {false, true}) {
    SCOPED_TRACE(dynamic ? "put down dynamic" : "still kinematic");
    GameObject& zone = triggerBox("zone", {0, 0, 0}, {2, 2, 2});
    GameObject& good = ball("good", {10, 0, 0});
    auto& body = *good.getComponent<Rigidbody>();
    steps(2);
    body.setKinematic(true);
    body.setDetectCollisions(false);
    for (float x = 9.0f; x >= 0.0f; x -= 1.0f) {
      good.transform().setPosition({x, 0, 0});
      steps(1);
    }
    EXPECT_THAT(take(), ::testing::IsEmpty());
    EXPECT_FALSE(world.raycast({0, 10, 0}, {0, -1, 0}));
    EXPECT_EQ(body.position(), glm::vec3(0, 0, 0));
    if (dynamic) body.setKinematic(false);
    body.setDetectCollisions(true);
    EXPECT_TRUE(world.raycast({0, 10, 0}, {0, -1, 0}));
    steps(1);
    EXPECT_EQ(take("zone>enter").size(), 1u);
    EXPECT_NEAR(good.transform().position().x, 0.0f, 1e-4f);
    scene.destroy(zone);
    scene.destroy(good);
    steps(1);
    take();
  }
}

TEST_F(PhysicsTest, ABodyThatDetectsNoCollisionsFallsThroughAndIsNotSeen) {
  GameObject& ground = object("ground", {0, -0.5f, 0});
  ground.addComponent<BoxCollider>(glm::vec3(10, 1, 10));
  GameObject& unit = object("unit", {0, 1, 0});
  unit.addComponent<SphereCollider>(0.5f);
  auto& body = unit.addComponent<Rigidbody>();
  body.setDetectCollisions(false);
  Collider* hit[2];
  EXPECT_EQ(world.overlapSphere({0, 1, 0}, 0.1f, hit), 0u);
  steps(50);
  EXPECT_LT(unit.transform().position().y, -1.0f);
  body.setDetectCollisions(true);
  body.setVelocity({0, 0, 0});
  unit.transform().setPosition({0, 1, 0});
  steps(60);
  EXPECT_NEAR(unit.transform().position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsTest, SleepingBodiesStayPutUntilWoken) {
  GameObject& o = object("pile", {0, 5, 0});
  o.addComponent<BoxCollider>(glm::vec3(0.5f));
  auto& body = o.addComponent<Rigidbody>();
  steps(1);
  body.sleep();
  steps(10);
  EXPECT_TRUE(body.isSleeping());
  EXPECT_NEAR(o.transform().position().y, 5.0f, 0.01f);
  body.setVelocity({0, -1, 0});
  steps(1);
  EXPECT_FALSE(body.isSleeping());
  EXPECT_LT(o.transform().position().y, 5.0f);
}

// Goods fly as kinematic bodies and then lie in their pans: once still they must go to sleep
// on their own, like any body that never was kinematic.
TEST_F(PhysicsTest, BodiesAtRestFallAsleepAlsoAfterBeingKinematic) {
  GameObject& ground = object("ground", {0, -0.5f, 0});
  ground.addComponent<BoxCollider>(glm::vec3(10, 1, 10));
  for (const bool wasKinematic : {false, true}) {
    GameObject& good = object("good", {wasKinematic ? 2.0f : -2.0f, 0.3f, 0});
    good.addComponent<SphereCollider>(0.2f);
    auto& body = good.addComponent<Rigidbody>(0.2f);
    if (wasKinematic) {
      body.setKinematic(true);
      steps(5);
      body.setKinematic(false);
    }
    body.setConstraints(Freeze::kAll);
    steps(200);  // Four seconds still: well past the time a body rests before it sleeps.
    EXPECT_TRUE(body.isSleeping()) << (wasKinematic ? "was kinematic" : "always dynamic");
  }
}

// A unit waiting beside a pile lets it sleep; walking into it wakes and pushes it.
TEST_F(PhysicsTest, AStillKinematicBodyLetsWhatTouchesItSleep) {
  GameObject& ground = object("ground", {0, -0.5f, 0});
  ground.addComponent<BoxCollider>(glm::vec3(10, 1, 10));
  GameObject& pile = object("pile", {0, 0.25f, 0});
  pile.addComponent<BoxCollider>(glm::vec3(0.5f));
  auto& body = pile.addComponent<Rigidbody>();
  GameObject& unit = object("unit", {0.5f, 0.5f, 0});
  unit.addComponent<BoxCollider>(glm::vec3(0.5f, 1.0f, 0.5f));
  auto& walker = unit.addComponent<Rigidbody>();
  walker.setKinematic(true);
  steps(200);
  EXPECT_TRUE(body.isSleeping());
  EXPECT_FALSE(walker.isSleeping());  // kinematic bodies never report sleep
  for (int i = 1; i <= 25; ++i) {
    walker.movePosition({0.5f - 0.02f * static_cast<float>(i), 0.5f, 0});
    steps(1);
  }
  EXPECT_FALSE(body.isSleeping());
  EXPECT_LT(pile.transform().position().x, -0.2f);
}

TEST_F(PhysicsTest, GroundMovedAwayWakesWhatSleptOnIt) {
  GameObject& ground = object("ground", {0, -0.5f, 0});
  ground.addComponent<BoxCollider>(glm::vec3(10, 1, 10));
  GameObject& pile = object("pile", {0, 0.25f, 0});
  pile.addComponent<BoxCollider>(glm::vec3(0.5f));
  auto& body = pile.addComponent<Rigidbody>();
  steps(10);
  body.sleep();
  steps(2);
  ASSERT_TRUE(body.isSleeping());
  ground.transform().translate({0, -2, 0});
  steps(20);
  EXPECT_FALSE(body.isSleeping());
  EXPECT_LT(pile.transform().position().y, -0.5f);
}

TEST_F(PhysicsTest, ChildCollidersBelongToTheBodyAbove) {
  GameObject& unit = object("unit", {0, 5, 0});
  auto& body = unit.addComponent<Rigidbody>();
  GameObject& part = object("part", {0, 5, 0}, &unit.transform());
  auto& collider = part.addComponent<SphereCollider>(0.5f);
  EXPECT_EQ(collider.attachedRigidbody(), &body);
  EXPECT_EQ(&collider.bodyObject(), &unit);
  steps(10);
  // The part falls with its body and rays find it there.
  auto hit = world.raycast({0, 10, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &collider);
  EXPECT_LT(part.transform().position().y, 4.9f);
  EXPECT_NEAR(hit->point.y, part.transform().position().y + 0.5f, 0.01f);
  // Without the body it stays behind, static.
  scene.destroy(body);
  steps(1);
  EXPECT_EQ(collider.attachedRigidbody(), nullptr);
  const float y = part.transform().position().y;
  steps(10);
  EXPECT_FLOAT_EQ(part.transform().position().y, y);
}

}  // namespace
}  // namespace plat::testing
