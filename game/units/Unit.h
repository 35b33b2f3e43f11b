#pragma once

#include <functional>
#include <limits>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "game/signals/GameAction.h"
#include "game/signals/ListenerList.h"
#include "game/signals/Variable.h"
#include "game/tick/IMove.h"
#include "game/units/ICarryStack.h"
#include "game/units/IChangeSpeed.h"
#include "game/units/LadderTicket.h"
#include "game/units/WeakInterface.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/scene/Weak.h"

namespace plat {
class Tweens;
class Animator;
class GameObject;
class PhysicsWorld;
class Rigidbody;
}  // namespace plat

namespace bakery {

class Log;

class ILadder;
class IReset;
class IUpgrade;
class VariableObjectSO;

// Every character that moves. Once per fixed tick it walks over the ground in its direction,
// slides along obstacles, steps up and down within the fall limit, jumps on pads and rides
// ladders and elevators. The movement is its own: the body is moved to where the probes say,
// never pushed by the solver.
class Unit : public plat::Component, public IMove, public IChangeSpeed {
 public:
  static constexpr float kNormalAnimSpeed = 1.0f;
  static constexpr float kLadderEngageTime = 0.2f;
  static constexpr float kClimbAnimSpeed = 4.0f;
  static constexpr float kAnimatorStopTime = 0.1f;
  static constexpr float kCollectTime = 0.25f;
  static constexpr float kJumpTime = 0.25f;
  static constexpr float kJumpStep = 0.5f;
  static constexpr float kJumpHeight = 1.5f;
  static constexpr std::string_view kWalkAnimation = "Walk";
  static constexpr std::string_view kCollectAnimation = "Dig";
  static constexpr std::string_view kJumpTrigger = "StartJump";
  static constexpr std::string_view kJumpAnimation = "Jump";
  static constexpr std::string_view kClimbUpAnimation = "ClimbUp";
  static constexpr std::string_view kClimbDnAnimation = "ClimbDown";

  // Set by the template.
  float walkSpeed = 3.0f;
  float climbSpeed = 2.0f;
  glm::vec3 detectorPosition{0.0f, 0.5f, 0.3f};  // in detectorBase's space
  float detectorRadius = 0.2f;
  plat::Weak<plat::Animator> animator;
  plat::Weak<plat::GameObject> detectorBase;  // turned to the move direction; the unit when empty
  plat::Weak<plat::GameObject> toolContainer;
  WeakInterface<ICarryStack> collector;
  GameAction<> jumpNotification;
  GameAction<bool> ladderNotification;
  const VariableObjectSO* workTool = nullptr;
  const VariableFloatSO* maxFallDistance = nullptr;

  Unit() = default;
  ~Unit() override;

  // IMove: the whole tick.
  void move(float deltaTime) override;
  // IChangeSpeed.
  float speed() const override { return walkSpeed; }
  void notifySpeedChange(std::function<void()> notify) override;
  float climbSpeedValue() const { return climbSpeed; }

  void startMoving();
  void stopMoving();
  // Not normalised: the joystick and the walkers pass unit vectors.
  void moveTowards(const glm::vec2& dir);
  virtual void stop();
  virtual void pause() { wait_ = true; }
  virtual void resume() { wait_ = false; }
  void collect();
  virtual void jump();
  virtual void endJump();
  virtual void upgrade(int level);
  void registerUpgrader(IUpgrade& u);
  void unregisterUpgrader(IUpgrade& u);
  void registerReset(IReset& r);
  void unregisterReset(IReset& r);
  // Back to a plain standing unit: off any ladder, out of any jump or dig.
  void reset();
  void calcFallDistance();
  // Puts the unit on the ground below (x, y, z of its position with height y).
  void ground(float y);
  // The floating origin moved by `distance` along x.
  virtual void worldMoved(float distance);
  void replaceWorkTool(const plat::Template* newTool);
  void showTool(bool show);

  // Ladders.
  bool aligned(const glm::vec3& fwd, float angle);
  virtual void enterLadder(ILadder& ladder, int dir, const glm::vec3& center,
                           const glm::vec3& forward);
  virtual void exitLadder();
  void elevatorEnabled();
  bool usingLadder() const { return ladderSet_; }

  // State.
  bool isPlayer() const { return isPlayer_; }
  bool applyEffects() const { return effects_; }
  void setApplyEffects(bool on) { effects_ = on; }
  bool waiting() const { return wait_; }
  bool moving() const { return move_; }
  bool walking() const { return walking_; }
  bool jumping() const { return jumping_; }
  bool climbing() const { return climbing_; }
  float collectTime() const { return collectTm_; }
  const glm::vec3& direction() const { return direction_; }
  const glm::vec3& aim() const { return aim_; }
  const glm::vec3& currentPosition() const { return currentPosition_; }
  float fallDistance() const { return fallDistance_; }
  const glm::vec3& ladderPoint() const { return ladderPoint_; }
  const LadderTicket& ticket() const { return ticket_; }
  int lastUpgrade() const { return lastUpgrade_; }
  const plat::Template* currentWorkTool() const {
    return toolTemplate_.valid() ? &toolTemplate_ : nullptr;
  }
  plat::GameObject* toolInstance() const { return tool_.get(); }
  plat::Rigidbody* body() const { return body_.get(); }

  void onCreate() override;
  void onDestroy() override;

 protected:
  // Hooks of the tick, for the kinds of unit.
  virtual bool isWall(glm::vec3& delta, glm::vec3& detector, float& ypos);
  virtual void moveBody(const glm::vec3& newpos, float y);
  virtual void moved() {}
  virtual void tick() {}
  virtual void enteredLadder();
  virtual void exitedLadder();

  void setAnimBool(std::string_view name, bool value);
  void setAnimTrigger(std::string_view name);
  void setAnimSpeed(float speed);
  // The ladder in use, while it lives.
  ILadder* ladder() const;
  void setIsPlayer(bool on) { isPlayer_ = on; }
  void callSpeedChanged();
  void notifyLadder(bool on) const {
    if (ladderNotify_) ladderNotify_(on);
  }
  void logInfo(std::string_view msg) const;
  plat::Tweens& tweens() const { return *tweens_; }

  float deltaTime_ = 0.0f;
  glm::vec3 currentPosition_{0.0f};
  glm::vec3 direction_{0.0f};
  glm::vec3 aim_{0.0f};
  bool move_ = false;
  bool wait_ = false;
  bool effects_ = true;
  LadderTicket ticket_;

 private:
  void tickLadder();
  void tickJump();
  void freeMove();
  // The body carried by the tick alone: kinematic, out of contacts (jumps, ladders), or back
  // to the kind the template gave it.
  void setBodyCarried(bool carried);
  void glide(const glm::vec3& toForward, std::function<void()> done);
  plat::Routine stopAnimator();
  plat::PhysicsWorld* physics() const { return physics_; }

  // The scene's, fetched at creation.
  plat::PhysicsWorld* physics_ = nullptr;
  plat::Tweens* tweens_ = nullptr;
  const Log* log_ = nullptr;
  plat::Weak<plat::Rigidbody> body_;
  bool bodyKinematic_ = false;  // as made: a kinematic body never fights the ground
  std::function<void()> jumpNotify_;
  std::function<void(bool)> ladderNotify_;
  std::vector<std::function<void()>> speedChanged_;
  std::vector<IUpgrade*> upgrades_;
  ListenerList<IReset> resets_;
  float fallDistance_ = std::numeric_limits<float>::infinity();
  glm::vec3 ladderPoint_{0.0f};
  bool isPlayer_ = false;
  bool walking_ = false;
  bool walkOn_ = false;  // the animator's "Walk", as last set here
  float collectTm_ = 0.0f;
  bool jumping_ = false;
  float jumpTm_ = 0.0f;
  float jumpStart_ = 0.0f;
  float jumpAltitude_ = 0.0f;
  float jumpEnd_ = 0.0f;
  int lastUpgrade_ = -1;
  plat::Weak<plat::GameObject> tool_;
  plat::Template toolTemplate_;
  bool climbing_ = false;
  int ladderDir_ = 1;
  glm::vec3 ladderAlign_{0.0f, 0.0f, 1.0f};
  WeakInterface<ILadder> ladder_;
  bool ladderSet_ = false;  // a ladder was taken: tells a vanished ladder from none
};

}  // namespace bakery
