#include "platform/anim/AnimatorController.h"

#include <stdexcept>

namespace plat {

void AnimatorController::addParameter(std::string name, ParamType type, float defaultValue) {
  if (parameterIndex(name) >= 0)
    throw std::invalid_argument("animator parameter '" + name + "' is declared twice");
  parameters_.push_back({std::move(name), type, defaultValue});
}

int AnimatorController::addState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                 float speed) {
  if (stateIndex(name) >= 0)
    throw std::invalid_argument("animator state '" + name + "' is declared twice");
  states_.push_back({std::move(name), std::move(clip), speed});
  byFrom_.resize(states_.size() + 1);
  return static_cast<int>(states_.size()) - 1;
}

void AnimatorController::setDefaultState(std::string_view name) {
  const int i = stateIndex(name);
  if (i < 0) throw std::invalid_argument("no animator state '" + std::string(name) + "'");
  defaultState_ = i;
}

void AnimatorController::resolve(std::vector<Condition>& conditions) const {
  for (Condition& c : conditions) {
    c.index = parameterIndex(c.parameter);
    if (c.index < 0)
      throw std::invalid_argument("animator transition tests unknown parameter '" + c.parameter +
                                  "'");
  }
}

AnimatorController::Transition& AnimatorController::addTransition(
    std::string_view from, std::string_view to, std::vector<Condition> conditions) {
  const int f = stateIndex(from), t = stateIndex(to);
  if (f < 0) throw std::invalid_argument("no animator state '" + std::string(from) + "'");
  if (t < 0) throw std::invalid_argument("no animator state '" + std::string(to) + "'");
  resolve(conditions);
  Transition tr;
  tr.from = f;
  tr.to = t;
  tr.conditions = std::move(conditions);
  tr.hasExitTime = tr.conditions.empty();
  byFrom_[static_cast<size_t>(f) + 1].push_back(static_cast<int>(transitions_.size()));
  transitions_.push_back(std::move(tr));
  return transitions_.back();
}

AnimatorController::Transition& AnimatorController::addAnyStateTransition(
    std::string_view to, std::vector<Condition> conditions) {
  const int t = stateIndex(to);
  if (t < 0) throw std::invalid_argument("no animator state '" + std::string(to) + "'");
  if (conditions.empty())
    throw std::invalid_argument("an any-state transition to '" + std::string(to) +
                                "' needs a condition");
  resolve(conditions);
  Transition tr;
  tr.from = kAnyState;
  tr.to = t;
  tr.conditions = std::move(conditions);
  byFrom_[0].push_back(static_cast<int>(transitions_.size()));
  transitions_.push_back(std::move(tr));
  return transitions_.back();
}

const std::vector<int>& AnimatorController::transitionsFrom(int state) const {
  static const std::vector<int> kNone;
  const size_t slot = static_cast<size_t>(state + 1);
  return state >= kAnyState && slot < byFrom_.size() ? byFrom_[slot] : kNone;
}

int AnimatorController::parameterIndex(std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::stateIndex(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace plat
