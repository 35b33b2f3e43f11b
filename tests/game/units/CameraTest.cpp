#include <gtest/gtest.h>

#include "game/signals/ReadySignalSO.h"
#include "game/units/CameraFrustumSO.h"
#include "game/units/CameraMover.h"
#include "game/units/Player.h"
#include "platform/base/Vectors.h"
#include "platform/render/Camera.h"
#include "tests/game/units/UnitFixture.h"

namespace bakery::testing {
namespace {

class CameraTest : public UnitFixture {
 protected:
  CameraTest() {
    target_ = &scene_.createObject("Target");
    target_->transform().setPosition({3, 0, 5});
    subject_.setValue(&target_->transform());
    distance_.value = {0, 9, -7};
    plat::GameObject& rig = scene_.createObject("Rig");
    rig.setActive(false);
    plat::GameObject& cam = scene_.createObject("WorldCamera", &rig.transform());
    mover_ = &rig.addComponent<CameraMover>();
    mover_->worldCam.reset(&cam.addComponent<plat::Camera>());
    mover_->target = &subject_;
    mover_->distance = &distance_;
    mover_->frustum = &frustum_;
    mover_->cameraAngleY = &angle_;
    mover_->cameraMoved = &moved_;
    mover_->uiCameraReady.reset(&ready_);
    rig.setActive(true);
    rig_ = &rig;
  }
  glm::vec3 offsetNow() const {
    return rig_->transform().position() - target_->transform().position();
  }

  plat::GameObject* target_ = nullptr;
  plat::GameObject* rig_ = nullptr;
  CameraMover* mover_ = nullptr;
  VariableTransformSO subject_;
  VariableVector3SO distance_;
  CameraFrustumSO frustum_;
  VariableFloatSO angle_{-1.0f};
  GameEventSO moved_;
  ReadySignalSO ready_;
};

TEST_F(CameraTest, StartsInPlaceThenTrailsToTheSameOffset) {
  steps(1);
  EXPECT_TRUE(ready_.ready());
  EXPECT_FLOAT_EQ(angle_.value, 0.0f);
  // The first follow puts the rig in place at once, looking at its subject.
  EXPECT_TRUE(glm::length(offsetNow() - glm::vec3(0, 9, -7)) < 1e-3f);
  const glm::vec3 look = glm::normalize(glm::vec3(0, -9, 7));
  EXPECT_GT(glm::dot(rig_->transform().forward(), look), 0.9999f);
  EXPECT_TRUE(frustum_.frustum().contains(target_->transform().position()));

  target_->transform().setPosition({10, 0, 0});
  steps(1);
  const float gap = glm::length(offsetNow() - glm::vec3(0, 9, -7));
  EXPECT_GT(gap, 1.0f) << "trails, never snaps";
  steps(60);
  EXPECT_LT(glm::length(offsetNow() - glm::vec3(0, 9, -7)), 1e-3f);
  EXPECT_GT(glm::dot(rig_->transform().forward(), look), 0.9999f);
  EXPECT_FALSE(frustum_.frustum().contains(glm::vec3(10, 0, 60)));
}

TEST_F(CameraTest, EasesToANewOffsetAndKeepsItsHeightWhileLocked) {
  steps(1);
  distance_.value = {0, 11.5f, -9};
  steps(60);
  EXPECT_LT(glm::length(offsetNow() - distance_.value), 1e-3f);
  EXPECT_LT(glm::length(mover_->offset() - distance_.value), 1e-3f);

  mover_->lockAltitude();
  const float height = rig_->transform().position().y;
  const glm::quat turn = rig_->transform().rotation();
  target_->transform().setPosition({3, 2, 7});
  steps(30);
  EXPECT_FLOAT_EQ(rig_->transform().position().y, height);
  EXPECT_EQ(rig_->transform().rotation(), turn);
  EXPECT_NEAR(rig_->transform().position().z, 7 - 9, 1e-2f) << "still follows on the ground";
  mover_->unlockAltitude();
  steps(60);
  EXPECT_NEAR(rig_->transform().position().y, 2 + 11.5f, 1e-2f);
}

TEST_F(CameraTest, AWorldShiftMovesTheRigWithTheWorld) {
  steps(30);
  const glm::vec3 before = offsetNow();
  target_->transform().setPosition(target_->transform().position() + glm::vec3(-6.5f, 0, 0));
  mover_->worldMoved(-6.5f);
  for (int i = 0; i < 5; ++i) {
    steps(1);
    EXPECT_LT(glm::length(offsetNow() - before), 1e-3f) << "no jump, no sweep";
  }
}

class PlayerCameraTest : public UnitFixture {
 protected:
  Player& player() {
    return unit<Player>(
        {0, 0, 0}, 2.0f,
        [&](Player& p) {
          p.cameraDistance = &distance_;
          p.lockAltitude = &lock_;
          p.endJumpDelay = 0.2f;
        },
        false);
  }
  VariableVector3SO distance_;
  ReadySignalSO lock_;
};

TEST_F(PlayerCameraTest, ZoomsOverASecondHoldsAndComesBack) {
  ground(0, 0, 20, 20);
  Player& p = player();
  EXPECT_EQ(distance_.value, p.normalCamDistance);
  struct Case {
    const char* name;
    void (Player::*start)(bool);
    glm::vec3 Player::*target;
  } cases[] = {{"register", &Player::zoomOutAt, &Player::zoomOut},
               {"dance", &Player::dance, &Player::zoomIn}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    (p.*c.start)(true);
    steps(25);
    EXPECT_FALSE(plat::math::approxEqual(distance_.value, p.*c.target)) << "half way";
    steps(25);
    EXPECT_TRUE(plat::math::approxEqual(distance_.value, p.*c.target));
    steps(50);
    EXPECT_TRUE(plat::math::approxEqual(distance_.value, p.*c.target)) << "holds";
    (p.*c.start)(false);
    steps(51);  // fifty steps of 0.02 add up to a hair under a second
    EXPECT_TRUE(plat::math::approxEqual(distance_.value, p.normalCamDistance));
    EXPECT_EQ(p.zooming(), 0);
  }
}

TEST_F(PlayerCameraTest, TheAltitudeStaysLockedThroughTheJumpAndAMomentAfter) {
  ground(0, 0, 20, 20);
  Player& p = player();
  steps(1);
  p.jump();
  EXPECT_TRUE(lock_.ready());
  steps(13);
  EXPECT_FALSE(p.jumping());
  EXPECT_TRUE(lock_.ready()) << "landed, still locked";
  steps(5);
  // A new jump inside the delay: the old landing must not unlock it mid-air.
  p.jump();
  steps(10);
  EXPECT_TRUE(lock_.ready());
  steps(3 + 11);
  EXPECT_FALSE(p.jumping());
  EXPECT_FALSE(lock_.ready());
}

}  // namespace
}  // namespace bakery::testing
