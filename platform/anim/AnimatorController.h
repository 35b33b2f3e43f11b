#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace plat {

// The authored state graph of an animator: its parameters, its states (one clip each) and the
// transitions between them. Shared by every animator that uses it; never changed once in use.
//
// Rules:
//  - booleans hold their value until set again; triggers stay set until a transition that
//    tests them fires, which consumes them;
//  - transitions from "any state" are tried first, then those of the current state, each list
//    in the order added; the first whose conditions hold fires (one a step);
//  - a transition with an exit time waits until the state's normalised time reaches it; one
//    with no conditions needs an exit time (it fires when the clip is done);
//  - firing cross-fades from the pose on screen to the new state over `duration` seconds.
class AnimatorController {
 public:
  enum class ParamType { Bool, Trigger, Float, Int };
  struct Parameter {
    std::string name;
    ParamType type = ParamType::Bool;
    float defaultValue = 0.0f;
  };
  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1.0f;
  };
  enum class Test { If, IfNot, Greater, Less, Equals, NotEqual };
  struct Condition {
    std::string parameter;
    Test test = Test::If;
    float threshold = 0.0f;
    int index = -1;  // resolved parameter
  };
  static constexpr int kAnyState = -1;
  struct Transition {
    int from = kAnyState;
    int to = 0;
    std::vector<Condition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;   // normalised time of the state
    float duration = 0.15f;  // cross-fade seconds
    bool canTransitionToSelf = false;
  };

  // Bone names the clips' poses are indexed by; the animator finds them by name under its
  // object.
  explicit AnimatorController(std::vector<std::string> bones) : bones_(std::move(bones)) {}

  const std::vector<std::string>& bones() const { return bones_; }

  // Building. Throws std::invalid_argument on a duplicate or unknown name, so a broken graph
  // fails when it is made, never while playing.
  void addParameter(std::string name, ParamType type, float defaultValue = 0.0f);
  int addState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1.0f);
  // The state entered first (the first added by default).
  void setDefaultState(std::string_view name);
  Transition& addTransition(std::string_view from, std::string_view to,
                            std::vector<Condition> conditions = {});
  Transition& addAnyStateTransition(std::string_view to, std::vector<Condition> conditions = {});

  const std::vector<Parameter>& parameters() const { return parameters_; }
  const std::vector<State>& states() const { return states_; }
  const std::vector<Transition>& transitions() const { return transitions_; }
  // Indices into transitions() of those leaving `state` (kAnyState for the any-state ones), in
  // the order added: what an animator tries every frame, without walking the whole list.
  const std::vector<int>& transitionsFrom(int state) const;
  int defaultState() const { return defaultState_; }
  int parameterIndex(std::string_view name) const;
  int stateIndex(std::string_view name) const;

 private:
  void resolve(std::vector<Condition>& conditions) const;

  std::vector<std::string> bones_;
  std::vector<Parameter> parameters_;
  std::vector<State> states_;
  std::vector<Transition> transitions_;
  std::vector<std::vector<int>> byFrom_{1};  // [0]: any state; [s + 1]: state s
  int defaultState_ = 0;
};

}  // namespace plat
