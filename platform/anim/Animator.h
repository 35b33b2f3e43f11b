#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/Pose.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Weak.h"

namespace plat {

class AnimationSystem;

// Plays an AnimatorController on the bones under its object (found by name). The scene's
// AnimationSystem advances it every frame after the game's updates; without that system it
// advances itself in its late update.
//
// Speed 0 freezes everything: time, cross-fades and transitions (triggers stay latched), so a
// frozen climber keeps its pose exactly. Parameters the controller does not declare, or set
// with the wrong type, are ignored. Replacing the controller starts the new one afresh: the
// bones go back to rest, then the new default state plays with the new default values.
class Animator : public Component {
 public:
  explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr);
  ~Animator() override;

  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
  void setController(std::shared_ptr<const AnimatorController> controller);

  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  bool isTriggerSet(std::string_view name) const;
  void setFloat(std::string_view name, float value);
  float getFloat(std::string_view name) const;
  void setInteger(std::string_view name, int value);
  int getInteger(std::string_view name) const;

  // Jumps to a state at once (no cross-fade); false for an unknown state.
  bool play(std::string_view state, float normalizedTime = 0.0f);
  // Blends into a state over `seconds`.
  bool crossFade(std::string_view state, float seconds);

  float speed() const { return speed_; }
  void setSpeed(float s) { speed_ = s; }

  // -1 when there is no controller.
  int currentState() const { return current_; }
  const std::string& currentStateName() const;
  bool isInState(std::string_view name) const;
  // Time in the current state over its clip's length (grows past 1 as it loops).
  float normalizedTime() const;
  bool inTransition() const { return fadeLength_ > 0.0f && fadeTime_ < fadeLength_; }

  // Advances by dt seconds of game time and poses the bones. With `pose` false only the state
  // graph moves on (time, transitions, triggers): nobody sees the bones, so they wait.
  void advance(float dt, bool pose = true);
  // The pose last applied (deltas from rest), one entry a controller bone.
  const Pose& pose() const { return output_; }
  // Finds the bones again (after the hierarchy changed).
  void rebind();

  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void onLateUpdate(float dt) override;

 private:
  friend class AnimationSystem;
  void reset();
  void enter(int state, float fade, float normalizedTime);
  bool conditionsHold(const AnimatorController::Transition& t) const;
  void consumeTriggers(const AnimatorController::Transition& t);
  bool tryTransitions();
  void evaluate();
  void apply();
  int param(std::string_view name, AnimatorController::ParamType type) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<float> values_;
  int current_ = -1;
  float stateTime_ = 0.0f;
  float speed_ = 1.0f;
  Pose fromPose_;      // the pose on screen when the cross-fade began
  bool posed_ = true;  // the last advance posed the bones (output_ is what is on screen)
  Pose livePose_;
  Pose output_;
  float fadeTime_ = 0.0f;
  float fadeLength_ = 0.0f;
  struct Bound {
    Weak<GameObject> bone;
    glm::vec3 restPosition{0.0f};
    glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 restScale{1.0f};
  };
  std::vector<Bound> bound_;
  bool bindPending_ = true;
  AnimationSystem* animation_ = nullptr;  // the scene's, fetched at creation
  AnimationSystem* system_ = nullptr;     // set while registered there
  size_t slot_ = 0;
};

}  // namespace plat
