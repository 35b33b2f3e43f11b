#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace plat {
namespace {

using Cond = AnimatorController::Test;

// A one-bone figure: "Walk" slides the arm along x at one unit a second, "Jump" lifts it by
// its time (half a second long, then back to idle), "Sitting" holds it at z = 1.
std::shared_ptr<AnimatorController> makeController() {
  auto c = std::make_shared<AnimatorController>(std::vector<std::string>{"Arm"});
  c->addParameter("Walk", AnimatorController::ParamType::Bool);
  c->addParameter("StartJump", AnimatorController::ParamType::Trigger);
  c->addParameter("Cheer", AnimatorController::ParamType::Trigger);
  auto clip = [](const char* name, float len, bool loop, AnimationClip::Sampler f) {
    return std::make_shared<AnimationClip>(name, len, loop, std::move(f));
  };
  c->addState("Idle", clip("Idle", 1.0f, true, [](float, Pose&) {}));
  c->addState("Walk", clip("Walk", 10.0f, true, [](float t, Pose& p) { p[0].position.x = t; }));
  c->addState("Jump", clip("Jump", 0.5f, false, [](float t, Pose& p) { p[0].position.y = t; }));
  c->addState("Sitting", clip("Sitting", 1.0f, true, [](float, Pose& p) { p[0].position.z = 1; }));
  c->addState("Cheer", clip("Cheer", 1.0f, true, [](float, Pose&) {}));
  c->addTransition("Idle", "Walk", {{"Walk", Cond::If}}).duration = 0.0f;
  c->addTransition("Walk", "Idle", {{"Walk", Cond::IfNot}}).duration = 0.0f;
  c->addTransition("Walk", "Cheer", {{"Cheer", Cond::If}}).duration = 0.0f;
  c->addAnyStateTransition("Jump", {{"StartJump", Cond::If}}).duration = 0.0f;
  c->addTransition("Jump", "Idle").duration = 0.0f;  // when the clip is done
  return c;
}

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene_.provide(system_);
    GameObject& root = scene_.createObject("Figure");
    arm_ = &scene_.createObject("Arm", &root.transform());
    arm_->transform().setLocalPosition({0.5f, 0, 0});  // the rest pose
    animator_ = &root.addComponent<Animator>(makeController());
  }
  void step(float seconds, int times = 1) {
    for (int i = 0; i < times; ++i) animator_->advance(seconds);
  }
  glm::vec3 arm() const { return arm_->transform().localPosition(); }

  Scene scene_;
  AnimationSystem system_{scene_};
  GameObject* arm_ = nullptr;
  Animator* animator_ = nullptr;
};

TEST_F(AnimatorTest, BooleansHoldUntilSetAgain) {
  step(0.1f);
  EXPECT_TRUE(animator_->isInState("Idle"));
  animator_->setBool("Walk", true);
  step(0.1f, 20);
  EXPECT_TRUE(animator_->isInState("Walk"));
  EXPECT_TRUE(animator_->getBool("Walk"));
  // The clip moves the bone from its rest pose, at the clip's pace.
  const float x = arm().x;
  EXPECT_GT(x, 0.5f + 1.5f);
  step(0.5f);
  EXPECT_NEAR(arm().x, x + 0.5f, 1e-4f);
  animator_->setBool("Walk", false);
  step(0.1f);
  EXPECT_TRUE(animator_->isInState("Idle"));
  EXPECT_NEAR(arm().x, 0.5f, 1e-5f);
}

TEST_F(AnimatorTest, TriggerLatchesUntilATransitionConsumesIt) {
  // Only Walk leads to Cheer: the trigger waits, set, through idle steps.
  animator_->setTrigger("Cheer");
  step(0.1f, 5);
  EXPECT_TRUE(animator_->isInState("Idle"));
  EXPECT_TRUE(animator_->isTriggerSet("Cheer"));
  animator_->setBool("Walk", true);
  step(0.1f);  // Idle -> Walk
  step(0.1f);  // Walk -> Cheer, consuming it
  EXPECT_TRUE(animator_->isInState("Cheer"));
  EXPECT_FALSE(animator_->isTriggerSet("Cheer"));
}

TEST_F(AnimatorTest, ExitTimeReturnsANonLoopingClip) {
  animator_->setTrigger("StartJump");
  step(0.1f);
  EXPECT_TRUE(animator_->isInState("Jump"));
  step(0.1f, 3);
  EXPECT_NEAR(arm().y, 0.3f, 1e-4f);
  step(0.1f, 3);  // past the half second
  EXPECT_TRUE(animator_->isInState("Idle"));
}

TEST_F(AnimatorTest, SpeedZeroFreezesPoseAndGraph) {
  animator_->setBool("Walk", true);
  step(0.5f, 2);
  const glm::vec3 frozen = arm();
  animator_->setSpeed(0.0f);
  animator_->setBool("Walk", false);
  animator_->setTrigger("StartJump");
  step(0.1f, 10);
  EXPECT_EQ(arm(), frozen);
  EXPECT_TRUE(animator_->isInState("Walk"));
  EXPECT_TRUE(animator_->isTriggerSet("StartJump"));
  // Speed 4 (a climber) runs four times as fast once it moves again.
  animator_->setSpeed(4.0f);
  step(0.1f);
  EXPECT_TRUE(animator_->isInState("Jump"));
  EXPECT_NEAR(arm().y, 0.0f, 1e-4f);
  step(0.1f);
  EXPECT_NEAR(arm().y, 0.4f, 1e-4f);
}

TEST_F(AnimatorTest, DirectPlaybackAndUnknownNames) {
  EXPECT_TRUE(animator_->play("Sitting"));
  step(0.1f);
  EXPECT_TRUE(animator_->isInState("Sitting"));
  EXPECT_NEAR(arm().z, 1.0f, 1e-5f);
  EXPECT_FALSE(animator_->play("NoSuchState"));
  EXPECT_TRUE(animator_->isInState("Sitting"));
  // Unknown names and wrong types are ignored, never fatal.
  animator_->setBool("Fly", true);
  animator_->setBool("StartJump", true);
  animator_->setTrigger("Walk");
  EXPECT_FALSE(animator_->getBool("Fly"));
  EXPECT_FALSE(animator_->isTriggerSet("StartJump"));
  EXPECT_FALSE(animator_->getBool("Walk"));
}

TEST_F(AnimatorTest, CrossFadeBlendsFromThePoseOnScreen) {
  animator_->play("Sitting");
  step(0.1f);
  animator_->crossFade("Idle", 0.2f);
  step(0.1f);
  EXPECT_TRUE(animator_->inTransition());
  EXPECT_NEAR(arm().z, 0.5f, 1e-4f);
  step(0.1f);
  EXPECT_FALSE(animator_->inTransition());
  EXPECT_NEAR(arm().z, 0.0f, 1e-4f);
}

TEST_F(AnimatorTest, ReplacingTheControllerStartsItAfreshFromRest) {
  animator_->setBool("Walk", true);
  step(0.5f, 2);
  auto other = std::make_shared<AnimatorController>(std::vector<std::string>{"Arm"});
  other->addParameter("Dance", AnimatorController::ParamType::Trigger);
  other->addState("Dance", std::make_shared<AnimationClip>("Dance", 1.0f, true, [](float, Pose& p) {
                    p[0].scale = glm::vec3(2.0f);
                  }));
  animator_->setController(other);
  EXPECT_FALSE(animator_->getBool("Walk"));
  EXPECT_NEAR(arm().x, 0.5f, 1e-5f);  // back at rest
  step(0.1f);
  EXPECT_TRUE(animator_->isInState("Dance"));
  EXPECT_EQ(arm_->transform().localScale(), glm::vec3(2.0f));
  EXPECT_NEAR(arm().x, 0.5f, 1e-5f);
}

TEST_F(AnimatorTest, TheLoopsAnimationSystemDrivesEnabledAnimatorsOnly) {
  AnimationSystem& system = system_;
  EXPECT_EQ(system.size(), 1u);  // joined as it went live
  animator_->setBool("Walk", true);
  system.frame(0.25f);
  system.frame(0.25f);
  EXPECT_NEAR(arm().x, 0.75f, 1e-4f);
  animator_->setEnabled(false);
  EXPECT_EQ(system.size(), 0u);
  system.frame(0.25f);
  EXPECT_NEAR(arm().x, 0.75f, 1e-4f);
}

TEST(AnimatorControllerTest, BrokenGraphsFailWhenBuilt) {
  AnimatorController c({"Arm"});
  c.addParameter("Walk", AnimatorController::ParamType::Bool);
  c.addState("Idle", nullptr);
  EXPECT_THROW(c.addParameter("Walk", AnimatorController::ParamType::Trigger),
               std::invalid_argument);
  EXPECT_THROW(c.addState("Idle", nullptr), std::invalid_argument);
  EXPECT_THROW(c.addTransition("Idle", "Nowhere"), std::invalid_argument);
  EXPECT_THROW(c.addTransition("Idle", "Idle", {{"Run", Cond::If}}), std::invalid_argument);
  EXPECT_THROW(c.addAnyStateTransition("Idle"), std::invalid_argument);
  EXPECT_THROW(c.setDefaultState("Nowhere"), std::invalid_argument);
}

}  // namespace
}  // namespace plat
