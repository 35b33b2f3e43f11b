#include "platform/anim/AnimationSystem.h"

#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace plat {

AnimationSystem::AnimationSystem(Scene& scene) : scene_(scene) {}

AnimationSystem::~AnimationSystem() {
  for (Animator* a : animators_) a->system_ = nullptr;
}

void AnimationSystem::add(Animator& a) {
  if (a.system_ == this) return;
  if (a.system_) a.system_->remove(a);
  a.system_ = this;
  a.slot_ = animators_.size();
  animators_.push_back(&a);
}

void AnimationSystem::remove(Animator& a) {
  if (a.system_ != this) return;
  const size_t i = a.slot_;
  animators_[i] = animators_.back();
  animators_[i]->slot_ = i;
  animators_.pop_back();
  a.system_ = nullptr;
}

void AnimationSystem::frame(float dt) {
  // Index loop: advancing poses bones only, it never adds or removes animators.
  for (size_t i = 0; i < animators_.size(); ++i) {
    Animator& a = *animators_[i];
    a.advance(dt, !headless_ && (!seen_ || seen_(a.gameObject())));
  }
}

}  // namespace plat
