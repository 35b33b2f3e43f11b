#include "platform/anim/Animator.h"

#include <cmath>

#include "platform/anim/AnimationSystem.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace plat {

using Param = AnimatorController::ParamType;

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {
  reset();
}

Animator::~Animator() {
  if (system_) system_->remove(*this);
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
  // Back to rest first, so the new binding reads the true rest pose.
  for (auto& b : output_) b = BonePose{};
  apply();
  controller_ = std::move(controller);
  bound_.clear();
  bindPending_ = true;
  reset();
}

void Animator::reset() {
  values_.clear();
  current_ = -1;
  fadeLength_ = fadeTime_ = 0.0f;
  stateTime_ = 0.0f;
  output_.clear();
  if (!controller_) return;
  for (const auto& p : controller_->parameters()) values_.push_back(p.defaultValue);
  const size_t bones = controller_->bones().size();
  output_.assign(bones, BonePose{});
  livePose_.assign(bones, BonePose{});
  if (!controller_->states().empty()) current_ = controller_->defaultState();
}

int Animator::param(std::string_view name, Param type) const {
  if (!controller_) return -1;
  const int i = controller_->parameterIndex(name);
  if (i < 0 || controller_->parameters()[static_cast<size_t>(i)].type != type) return -1;
  return i;
}

void Animator::setBool(std::string_view name, bool value) {
  if (int i = param(name, Param::Bool); i >= 0)
    values_[static_cast<size_t>(i)] = value ? 1.0f : 0.0f;
}

bool Animator::getBool(std::string_view name) const {
  const int i = param(name, Param::Bool);
  return i >= 0 && values_[static_cast<size_t>(i)] != 0.0f;
}

void Animator::setTrigger(std::string_view name) {
  if (int i = param(name, Param::Trigger); i >= 0) values_[static_cast<size_t>(i)] = 1.0f;
}

void Animator::resetTrigger(std::string_view name) {
  if (int i = param(name, Param::Trigger); i >= 0) values_[static_cast<size_t>(i)] = 0.0f;
}

bool Animator::isTriggerSet(std::string_view name) const {
  const int i = param(name, Param::Trigger);
  return i >= 0 && values_[static_cast<size_t>(i)] != 0.0f;
}

void Animator::setFloat(std::string_view name, float value) {
  if (int i = param(name, Param::Float); i >= 0) values_[static_cast<size_t>(i)] = value;
}

float Animator::getFloat(std::string_view name) const {
  const int i = param(name, Param::Float);
  return i >= 0 ? values_[static_cast<size_t>(i)] : 0.0f;
}

void Animator::setInteger(std::string_view name, int value) {
  if (int i = param(name, Param::Int); i >= 0)
    values_[static_cast<size_t>(i)] = static_cast<float>(value);
}

int Animator::getInteger(std::string_view name) const {
  const int i = param(name, Param::Int);
  return i >= 0 ? static_cast<int>(std::lround(values_[static_cast<size_t>(i)])) : 0;
}

bool Animator::play(std::string_view state, float normalizedTime) {
  const int i = controller_ ? controller_->stateIndex(state) : -1;
  if (i < 0) return false;
  enter(i, 0.0f, normalizedTime);
  return true;
}

bool Animator::crossFade(std::string_view state, float seconds) {
  const int i = controller_ ? controller_->stateIndex(state) : -1;
  if (i < 0) return false;
  enter(i, seconds, 0.0f);
  return true;
}

const std::string& Animator::currentStateName() const {
  static const std::string kNone;
  if (!controller_ || current_ < 0) return kNone;
  return controller_->states()[static_cast<size_t>(current_)].name;
}

bool Animator::isInState(std::string_view name) const {
  return currentStateName() == name;
}

float Animator::normalizedTime() const {
  if (!controller_ || current_ < 0) return 0.0f;
  const auto& clip = controller_->states()[static_cast<size_t>(current_)].clip;
  return clip ? stateTime_ / clip->length() : stateTime_;
}

void Animator::enter(int state, float fade, float normalizedTime) {
  if (fade > 0.0f && !output_.empty()) {
    if (posed_) fromPose_ = output_;
    fadeLength_ = fade;
    fadeTime_ = 0.0f;
  } else {
    fadeLength_ = fadeTime_ = 0.0f;
  }
  current_ = state;
  const auto& clip = controller_->states()[static_cast<size_t>(state)].clip;
  stateTime_ = normalizedTime * (clip ? clip->length() : 1.0f);
}

bool Animator::conditionsHold(const AnimatorController::Transition& t) const {
  for (const auto& c : t.conditions) {
    const float v = values_[static_cast<size_t>(c.index)];
    bool ok = false;
    switch (c.test) {
      case AnimatorController::Test::If:
        ok = v != 0.0f;
        break;
      case AnimatorController::Test::IfNot:
        ok = v == 0.0f;
        break;
      case AnimatorController::Test::Greater:
        ok = v > c.threshold;
        break;
      case AnimatorController::Test::Less:
        ok = v < c.threshold;
        break;
      case AnimatorController::Test::Equals:
        ok = v == c.threshold;
        break;
      case AnimatorController::Test::NotEqual:
        ok = v != c.threshold;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::consumeTriggers(const AnimatorController::Transition& t) {
  for (const auto& c : t.conditions)
    if (controller_->parameters()[static_cast<size_t>(c.index)].type == Param::Trigger)
      values_[static_cast<size_t>(c.index)] = 0.0f;
}

bool Animator::tryTransitions() {
  const auto& list = controller_->transitions();
  auto fire = [&](const AnimatorController::Transition& t) {
    consumeTriggers(t);
    enter(t.to, t.duration, 0.0f);
    return true;
  };
  for (const int i : controller_->transitionsFrom(AnimatorController::kAnyState)) {
    const auto& t = list[static_cast<size_t>(i)];
    if ((t.to != current_ || t.canTransitionToSelf) && conditionsHold(t)) return fire(t);
  }
  for (const int i : controller_->transitionsFrom(current_)) {
    const auto& t = list[static_cast<size_t>(i)];
    if (t.hasExitTime && normalizedTime() < t.exitTime) continue;
    if (conditionsHold(t)) return fire(t);
  }
  return false;
}

void Animator::advance(float dt, bool pose) {
  if (!controller_ || current_ < 0) return;
  if (bindPending_) rebind();
  // Frozen: the pose, the clock and the graph all wait.
  if (speed_ <= 0.0f) return;
  const float step = dt * speed_;
  stateTime_ += step * controller_->states()[static_cast<size_t>(current_)].speed;
  if (fadeLength_ > 0.0f) fadeTime_ += step;
  tryTransitions();
  posed_ = pose;
  if (!pose) return;
  evaluate();
  apply();
}

void Animator::evaluate() {
  const auto& state = controller_->states()[static_cast<size_t>(current_)];
  livePose_.resize(controller_->bones().size());
  if (state.clip)
    state.clip->sample(stateTime_, livePose_);
  else
    for (auto& b : livePose_) b = BonePose{};
  if (inTransition() && fromPose_.size() == livePose_.size())
    blendPose(fromPose_, livePose_, fadeTime_ / fadeLength_, output_);
  else
    output_ = livePose_;
}

void Animator::apply() {
  const size_t n = std::min(bound_.size(), output_.size());
  for (size_t i = 0; i < n; ++i) {
    GameObject* bone = bound_[i].bone.get();
    if (!bone) continue;
    const BonePose& p = output_[i];
    Transform& t = bone->transform();
    t.setLocalPosition(bound_[i].restPosition + p.position);
    t.setLocalRotation(bound_[i].restRotation * p.rotation);
    t.setLocalScale(bound_[i].restScale * p.scale);
  }
}

void Animator::rebind() {
  bindPending_ = false;
  bound_.clear();
  if (!controller_) return;
  for (const std::string& name : controller_->bones()) {
    Bound b;
    Transform* t = gameObject().name() == name ? &transform() : transform().find(name);
    if (t) {
      b.bone.reset(&t->gameObject());
      b.restPosition = t->localPosition();
      b.restRotation = t->localRotation();
      b.restScale = t->localScale();
    }
    bound_.push_back(b);
  }
}

void Animator::onCreate() {
  animation_ = &need<AnimationSystem>();
}

void Animator::onEnable() {
  animation_->add(*this);
}

void Animator::onDisable() {
  if (system_) system_->remove(*this);
}

void Animator::onLateUpdate(float dt) {
  if (!system_) advance(dt);
}

}  // namespace plat
