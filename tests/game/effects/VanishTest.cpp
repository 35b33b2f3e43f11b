#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "game/effects/ExposeTransform.h"
#include "game/effects/VanishOnCollision.h"
#include "game/effects/VanishOnTime.h"
#include "game/signals/VariableTransformSO.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/scene/Transform.h"
#include "tests/game/effects/EffectsFixture.h"

namespace bakery {
namespace {

// Counts how often its object is torn down.
struct Teardowns : plat::Component {
  int* count = nullptr;
  void onDestroy() override { ++*count; }
};

class VanishTest : public testing::EffectsFixture {
 protected:
  VanishTest() {
    // The other side of a contact; asleep, it needs no physics.
    plat::GameObject& floor = scene_.createObject("Floor");
    floor.setActive(false);
    other = &floor.addComponent<plat::BoxCollider>(glm::vec3(1.0f));
  }
  void touch(VanishOnCollision& v) {
    plat::Collision c(*other, other->gameObject(), nullptr, {0, 0, 0}, {0, 1, 0}, {0, -1, 0});
    v.onCollisionEnter(c);
  }
  plat::Collider* other = nullptr;
};

struct Timeline {
  std::string name;
  std::optional<float> contactAt;
  bool dontDestroy;
  float shrinkFrom;             // seconds: the scale starts to fall
  std::optional<float> goneAt;  // none: it stays, at scale zero
};

TEST_F(VanishTest, PiecesShrinkAwayOnTheirTimeline) {
  const Timeline cases[] = {
      {"untouched", std::nullopt, false, 0.25f, 0.75f},
      {"touched too early", 0.05f, false, 0.25f, 0.75f},
      {"touched once active", 0.15f, false, 0.15f, 0.65f},
      {"touched while shrinking", 0.3f, false, 0.25f, 0.75f},
      {"kept", 0.15f, true, 0.15f, std::nullopt},
  };
  for (const Timeline& c : cases) {
    SCOPED_TRACE(c.name);
    int teardowns = 0;
    plat::GameObject& piece = scene_.createObject("piece");
    piece.addComponent<Teardowns>().count = &teardowns;
    auto& v = piece.addComponent<VanishOnCollision>();
    v.dontDestroy = c.dontDestroy;
    plat::Weak<plat::GameObject> obj(piece);
    std::optional<float> shrank, gone;
    bool touched = false;
    for (int i = 1; i <= 60; ++i) {
      const float t = 0.02f * static_cast<float>(i);
      if (c.contactAt && !touched && t >= *c.contactAt - 1e-4f) {
        touched = true;
        touch(v);
      }
      steps(1);
      if (!alive(obj)) {
        if (!gone) gone = t;
        continue;
      }
      if (!shrank && piece.transform().localScale().x < 1.0f) shrank = t - 0.02f;
    }
    ASSERT_TRUE(shrank);
    EXPECT_NEAR(*shrank, c.shrinkFrom, 0.03f);
    if (c.goneAt) {
      ASSERT_TRUE(gone);
      EXPECT_NEAR(*gone, *c.goneAt, 0.03f);
      EXPECT_EQ(teardowns, 1);
    } else {
      ASSERT_TRUE(alive(obj));
      EXPECT_EQ(piece.transform().localScale(), glm::vec3(0.0f));
      scene_.destroy(piece);
      steps(1);
    }
    // The other shrink ended with the object, or finished on nothing.
    EXPECT_EQ(tweens_.activeCount(), 0u);
  }
}

// The set of pieces is removed as a whole while they still shrink: their shrinks end with them.
TEST_F(VanishTest, ASetRemovedMidShrinkTakesItsShrinksAlong) {
  int teardowns = 0;
  plat::GameObject& root = scene_.createObject("fragment1_root");
  for (int i = 0; i < 3; ++i) {
    plat::GameObject& piece = scene_.createObject("piece", &root.transform());
    piece.addComponent<Teardowns>().count = &teardowns;
    piece.addComponent<VanishOnCollision>();
  }
  steps(20);  // 0.4 s: every piece is shrinking
  ASSERT_GT(tweens_.activeCount(), 0u);
  scene_.destroy(root);
  steps(40);
  EXPECT_EQ(teardowns, 3);
  EXPECT_EQ(tweens_.activeCount(), 0u);
}

TEST_F(VanishTest, OneShotObjectsGoAfterTheirLifeTime) {
  plat::GameObject& burst = scene_.createObject("burst");
  burst.setActive(false);  // set up before it wakes, as a template is
  burst.addComponent<VanishOnTime>().lifeTime = 0.5f;
  burst.setActive(true);
  plat::Weak<plat::GameObject> obj(burst);
  steps(24);
  EXPECT_TRUE(alive(obj));
  steps(2);
  EXPECT_FALSE(alive(obj));
}

TEST_F(VanishTest, ExposeTransformPublishesItsOwnWhenCreated) {
  VariableTransformSO shared;
  plat::GameObject& o = scene_.createObject("spot");
  o.setActive(false);
  o.addComponent<ExposeTransform>().trans = &shared;
  EXPECT_EQ(shared.value(), nullptr);
  o.setActive(true);
  EXPECT_EQ(shared.value(), &o.transform());
}

}  // namespace
}  // namespace bakery
