#include "content/characters/CharacterAnimations.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

namespace content {
namespace {

using plat::AnimationClip;
using plat::AnimatorController;
using plat::Pose;
using Cond = AnimatorController::Test;
using B = CharacterBone;

constexpr float kTau = glm::two_pi<float>();

plat::BonePose& at(Pose& p, B b) {
  return p[static_cast<size_t>(b)];
}

// Turns about the bone's own axes, in degrees (x swings forward and back, z out to the side).
glm::quat turn(float xDeg, float yDeg = 0.0f, float zDeg = 0.0f) {
  return glm::angleAxis(glm::radians(yDeg), glm::vec3(0, 1, 0)) *
         glm::angleAxis(glm::radians(xDeg), glm::vec3(1, 0, 0)) *
         glm::angleAxis(glm::radians(zDeg), glm::vec3(0, 0, 1));
}

std::shared_ptr<AnimationClip> clip(const char* name, float length, bool loop,
                                    AnimationClip::Sampler f) {
  return std::make_shared<AnimationClip>(name, length, loop, std::move(f));
}

// Hanging limbs: a negative x turn swings them forward.
void idle(float t, Pose& p) {
  const float s = std::sin(kTau * t / 2.4f);
  at(p, B::Body).scale = glm::vec3(1.0f - 0.01f * s, 1.0f + 0.025f * s, 1.0f - 0.01f * s);
  at(p, B::Head).rotation = turn(2.0f * s);
  at(p, B::ArmL).rotation = turn(0, 0, -6.0f - 2.0f * s);
  at(p, B::ArmR).rotation = turn(0, 0, 6.0f + 2.0f * s);
}

void walk(float t, Pose& p) {
  const float ph = kTau * t / 0.6f;
  const float s = std::sin(ph);
  at(p, B::Hips).position.y = 0.035f * std::abs(std::cos(ph));
  at(p, B::Body).rotation = turn(6.0f, 4.0f * s);
  at(p, B::Head).rotation = turn(-4.0f, -3.0f * s);
  at(p, B::LegL).rotation = turn(-34.0f * s);
  at(p, B::LegR).rotation = turn(34.0f * s);
  at(p, B::ArmL).rotation = turn(30.0f * s, 0, -8.0f);
  at(p, B::ArmR).rotation = turn(-30.0f * s, 0, 8.0f);
}

void dig(float t, Pose& p) {
  const float s = std::sin(kTau * t / 0.7f);
  at(p, B::Hips).position.y = -0.03f - 0.02f * s;
  at(p, B::Body).rotation = turn(16.0f - 10.0f * s);
  at(p, B::Head).rotation = turn(-8.0f + 6.0f * s);
  at(p, B::ArmL).rotation = turn(-70.0f + 45.0f * s, 0, 12.0f);
  at(p, B::ArmR).rotation = turn(-70.0f + 45.0f * s, 0, -12.0f);
  at(p, B::LegL).rotation = turn(-10.0f);
  at(p, B::LegR).rotation = turn(10.0f);
}

void startJump(float t, Pose& p) {
  const float k = std::sin(glm::pi<float>() * t / 0.25f);
  at(p, B::Hips).position.y = -0.09f * k;
  at(p, B::Body).rotation = turn(12.0f * k);
  at(p, B::Body).scale = glm::vec3(1.0f + 0.06f * k, 1.0f - 0.08f * k, 1.0f + 0.06f * k);
  at(p, B::ArmL).rotation = turn(30.0f * k, 0, -20.0f * k);
  at(p, B::ArmR).rotation = turn(30.0f * k, 0, 20.0f * k);
  at(p, B::LegL).rotation = turn(-25.0f * k);
  at(p, B::LegR).rotation = turn(-25.0f * k);
}

void jump(float t, Pose& p) {
  const float s = std::sin(kTau * t / 0.5f);
  at(p, B::Body).scale = glm::vec3(0.97f, 1.05f, 0.97f);
  at(p, B::ArmL).rotation = turn(-20.0f, 0, -140.0f + 8.0f * s);
  at(p, B::ArmR).rotation = turn(-20.0f, 0, 140.0f - 8.0f * s);
  at(p, B::LegL).rotation = turn(-30.0f + 6.0f * s);
  at(p, B::LegR).rotation = turn(15.0f - 6.0f * s);
}

void climb(float t, Pose& p, float direction) {
  const float s = std::sin(kTau * t / 0.6f * direction);
  at(p, B::Body).rotation = turn(-4.0f);
  at(p, B::Head).rotation = turn(-15.0f);
  at(p, B::ArmL).rotation = turn(-160.0f + 25.0f * s, 0, 8.0f);
  at(p, B::ArmR).rotation = turn(-160.0f - 25.0f * s, 0, -8.0f);
  at(p, B::LegL).rotation = turn(-35.0f - 30.0f * s);
  at(p, B::LegR).rotation = turn(-35.0f + 30.0f * s);
  at(p, B::Hips).position.y = 0.02f * s;
}

void dance(float t, Pose& p) {
  const float ph = kTau * t / 0.8f;
  const float s = std::sin(ph);
  at(p, B::Hips).position.y = 0.05f * std::abs(std::sin(ph));
  at(p, B::Hips).rotation = turn(0, 15.0f * s, 8.0f * s);
  at(p, B::Head).rotation = turn(0, -10.0f * s, -10.0f * s);
  at(p, B::ArmL).rotation = turn(0, 0, -130.0f - 25.0f * s);
  at(p, B::ArmR).rotation = turn(0, 0, 130.0f - 25.0f * s);
  at(p, B::LegL).rotation = turn(-15.0f * std::max(s, 0.0f), 0, -6.0f);
  at(p, B::LegR).rotation = turn(15.0f * std::min(s, 0.0f), 0, 6.0f);
}

void sitting(float t, Pose& p) {
  const float s = std::sin(kTau * t / 2.4f);
  at(p, B::Hips).position.y = -0.2f;
  at(p, B::Body).scale = glm::vec3(1.0f, 1.0f + 0.02f * s, 1.0f);
  at(p, B::Body).rotation = turn(-5.0f);
  at(p, B::LegL).rotation = turn(-85.0f, 0, -4.0f);
  at(p, B::LegR).rotation = turn(-85.0f, 0, 4.0f);
  at(p, B::ArmL).rotation = turn(-30.0f, 0, -6.0f);
  at(p, B::ArmR).rotation = turn(-30.0f, 0, 6.0f);
  at(p, B::Head).rotation = turn(3.0f * s);
}

void cheer(float t, Pose& p) {
  const float ph = kTau * t / 0.6f;
  const float hop = std::max(std::sin(ph), 0.0f);
  at(p, B::Hips).position.y = 0.1f * hop;
  at(p, B::Body).scale = glm::vec3(1.0f, 1.0f + 0.05f * hop, 1.0f);
  at(p, B::ArmL).rotation = turn(-10.0f, 0, -150.0f + 15.0f * std::sin(ph * 2));
  at(p, B::ArmR).rotation = turn(-10.0f, 0, 150.0f - 15.0f * std::sin(ph * 2));
  at(p, B::Head).rotation = turn(-12.0f * hop);
  at(p, B::LegL).rotation = turn(-20.0f * hop);
  at(p, B::LegR).rotation = turn(20.0f * hop);
}

std::shared_ptr<const AnimatorController> build() {
  auto c = std::make_shared<AnimatorController>(std::vector<std::string>{
      "Hips", "Body", "Head", "ArmL", "ArmR", "HandL", "HandR", "LegL", "LegR"});
  using P = AnimatorController::ParamType;
  for (const char* b : {"Walk", "Move", "Dig", "Jump", "ClimbUp", "ClimbDown"})
    c->addParameter(b, P::Bool);
  for (const char* t : {"StartJump", "Dance", "Cheer", "Reset", "Sit", "Idle"})
    c->addParameter(t, P::Trigger);

  c->addState("Idle", clip("Idle", 2.4f, true, idle));
  c->addState("Walk", clip("Walk", 0.6f, true, walk));
  c->addState("Dig", clip("Dig", 0.7f, true, dig));
  c->addState("StartJump", clip("StartJump", 0.25f, false, startJump));
  c->addState("Jump", clip("Jump", 0.5f, true, jump));
  c->addState("ClimbUp", clip("ClimbUp", 0.6f, true, [](float t, Pose& p) { climb(t, p, 1); }));
  c->addState("ClimbDown",
              clip("ClimbDown", 0.6f, true, [](float t, Pose& p) { climb(t, p, -1); }));
  c->addState("Dance", clip("Dance", 0.8f, true, dance));
  c->addState("Sitting", clip("Sitting", 2.4f, true, sitting));
  c->addState("Cheer", clip("Cheer", 1.2f, true, cheer));

  // Triggers and climbing win from anywhere.
  c->addAnyStateTransition("StartJump", {{"StartJump", Cond::If}}).duration = 0.05f;
  c->addAnyStateTransition("Dance", {{"Dance", Cond::If}});
  c->addAnyStateTransition("Cheer", {{"Cheer", Cond::If}});
  c->addAnyStateTransition("Idle", {{"Reset", Cond::If}});
  // Resting workers: on a bench, or standing about.
  c->addAnyStateTransition("Sitting", {{"Sit", Cond::If}}).duration = 0.2f;
  c->addAnyStateTransition("Idle", {{"Idle", Cond::If}}).duration = 0.2f;
  c->addAnyStateTransition("ClimbUp", {{"ClimbUp", Cond::If}}).duration = 0.1f;
  c->addAnyStateTransition("ClimbDown", {{"ClimbDown", Cond::If}}).duration = 0.1f;

  c->addTransition("StartJump", "Jump", {{"Jump", Cond::If}}).hasExitTime = true;
  c->addTransition("StartJump", "Idle").duration = 0.1f;
  for (const char* from : {"Idle", "Walk", "Dig"})
    c->addTransition(from, "Jump", {{"Jump", Cond::If}}).duration = 0.1f;
  c->addTransition("Jump", "Idle", {{"Jump", Cond::IfNot}}).duration = 0.1f;
  for (const char* from : {"ClimbUp", "ClimbDown"}) {
    c->addTransition(from, "Walk",
                     {{"ClimbUp", Cond::IfNot}, {"ClimbDown", Cond::IfNot}, {"Walk", Cond::If}});
    c->addTransition(from, "Idle", {{"ClimbUp", Cond::IfNot}, {"ClimbDown", Cond::IfNot}});
  }
  for (const char* from : {"Idle", "Walk"}) c->addTransition(from, "Dig", {{"Dig", Cond::If}});
  c->addTransition("Dig", "Walk", {{"Dig", Cond::IfNot}, {"Walk", Cond::If}});
  c->addTransition("Dig", "Idle", {{"Dig", Cond::IfNot}});
  for (const char* from : {"Idle", "Sitting", "Dance", "Cheer"}) {
    c->addTransition(from, "Walk", {{"Walk", Cond::If}});
    c->addTransition(from, "Walk", {{"Move", Cond::If}});
  }
  c->addTransition("Walk", "Idle", {{"Walk", Cond::IfNot}, {"Move", Cond::IfNot}});
  c->addTransition("Cheer", "Idle").duration = 0.2f;
  return c;
}

}  // namespace

std::shared_ptr<const AnimatorController> characterController() {
  static const std::shared_ptr<const AnimatorController> controller = build();
  return controller;
}

}  // namespace content
