#include "game/units/Unit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/core/Constants.h"
#include "game/debug/Log.h"
#include "game/signals/VariableObjectSO.h"
#include "game/units/IElevatorPlatform.h"
#include "game/units/ILadder.h"
#include "game/units/IReset.h"
#include "game/units/IUpgrade.h"
#include "platform/anim/Animator.h"
#include "platform/base/Ease.h"
#include "platform/base/Vectors.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace bakery {
namespace {

constexpr glm::vec3 kDown{0.0f, -1.0f, 0.0f};

bool finite(const glm::vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

std::string vectorText(const glm::vec3& v) {
  return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

}  // namespace

Unit::~Unit() = default;

void Unit::onCreate() {
  physics_ = &need<plat::PhysicsWorld>();
  tweens_ = &need<plat::Tweens>();
  log_ = &need<Log>();
  body_.reset(gameObject().getComponent<plat::Rigidbody>());
  if (body_) bodyKinematic_ = body_->isKinematic();
  currentPosition_ = transform().position();
  std::string error;
  if (jumpNotification.isSet()) jumpNotify_ = jumpNotification.resolve(error);
  if (ladderNotification.isSet()) ladderNotify_ = ladderNotification.resolve(error);
  if (toolContainer && workTool && workTool->prefab.valid()) replaceWorkTool(&workTool->prefab);
}

void Unit::onDestroy() {
  tool_.reset();
}

ILadder* Unit::ladder() const {
  return ladder_.get();
}

void Unit::logInfo(std::string_view msg) const {
  if (log_)
    log_->info(msg);
  else
    Log::reportIn(scene(), msg);  // not created yet
}

// --- animation -------------------------------------------------------------------------------

void Unit::setAnimBool(std::string_view name, bool value) {
  if (name == kWalkAnimation) walkOn_ = value;
  if (plat::Animator* a = animator.get()) a->setBool(name, value);
}

void Unit::setAnimTrigger(std::string_view name) {
  if (plat::Animator* a = animator.get()) a->setTrigger(name);
}

void Unit::setAnimSpeed(float speed) {
  if (plat::Animator* a = animator.get()) a->setSpeed(speed);
}

// --- the tick --------------------------------------------------------------------------------

void Unit::move(float deltaTime) {
  deltaTime_ = deltaTime;
  tick();
  if (ladderSet_) {
    tickLadder();
    return;
  }
  if (jumping_) tickJump();
  if (collectTm_ > 0.0f) {
    collectTm_ -= deltaTime;
    if (collectTm_ <= 0.0f) {
      setAnimBool(kCollectAnimation, false);
      showTool(false);
    }
  }
  if (!move_ || plat::math::isZero(direction_)) {
    plat::Rigidbody* b = body_.get();
    if (b && !b->isKinematic() && b->velocity().y > 0.00001f) {
      b->setVelocity(glm::vec3(0.0f));
      b->sleep();
    } else {
      currentPosition_ = transform().position();
    }
    return;
  }
  freeMove();
}

void Unit::tickLadder() {
  ILadder* l = ladder();
  if (!l) {
    // The ladder went away under the unit: step off where it stands.
    ladderSet_ = false;
    climbing_ = false;
    setBodyCarried(false);
    setAnimBool(kClimbUpAnimation, false);
    setAnimBool(kClimbDnAnimation, false);
    setAnimSpeed(kNormalAnimSpeed);
    currentPosition_ = transform().position();
    return;
  }
  if (!climbing_) return;  // gliding on or off
  if (move_ || l->elevator()) {
    bool changed = false;
    if (l->ascend(ticket_, deltaTime_, direction_, changed)) {
      exitLadder();
    } else if (changed && !l->elevator()) {
      setAnimBool(kClimbUpAnimation, ticket_.direction == 1);
      setAnimBool(kClimbDnAnimation, ticket_.direction != 1);
    }
  } else {
    l->idle(ticket_);
  }
}

void Unit::tickJump() {
  jumpTm_ += deltaTime_;
  const float e = std::min(jumpTm_ * (1.0f / kJumpTime), 1.0f);
  const float a = plat::math::lerp(jumpStart_, jumpAltitude_, e);
  const float b = plat::math::lerp(jumpAltitude_, jumpEnd_, e);
  const float height = plat::math::lerp(a, b, e);
  transform().setPosition({currentPosition_.x, height, currentPosition_.z});
  currentPosition_.y = height;
  if (jumpNotify_) jumpNotify_();
  if (jumpTm_ >= kJumpTime) {
    setAnimBool(kJumpAnimation, false);
    jumping_ = false;
    endJump();
    if (ICarryStack* c = collector.get()) c->setStackEnabled(true);
  }
}

void Unit::freeMove() {
  // A direction that is not a number must never reach a position: say so and stand still.
  if (!finite(direction_)) {
    logInfo(gameObject().name() + " " + vectorText(direction_));
    return;
  }
  glm::vec3 delta(0.0f), detector(0.0f);
  float ypos = 0.0f;
  if (isWall(delta, detector, ypos)) {
    if (direction_.x == 0.0f || direction_.z == 0.0f) {
      stop();
      return;
    }
    // Pushing diagonally into a wall: slide along whichever axis is free.
    const float oldX = direction_.x;
    direction_ = direction_.z > 0.0f ? glm::vec3(0, 0, 1) : glm::vec3(0, 0, -1);
    if (isWall(delta, detector, ypos)) {
      direction_ = oldX > 0.0f ? glm::vec3(1, 0, 0) : glm::vec3(-1, 0, 0);
      if (isWall(delta, detector, ypos)) {
        stop();
        return;
      }
    }
  }
  if (!walkOn_) setAnimBool(kWalkAnimation, true);
  transform().setForward(direction_);
  moveBody(transform().position() + delta, ypos);
}

bool Unit::isWall(glm::vec3& delta, glm::vec3& detector, float& ypos) {
  plat::Transform& base = detectorBase ? detectorBase->transform() : transform();
  base.setForward(direction_);
  delta = direction_ * deltaTime_ * walkSpeed;
  detector = base.transformPoint(detectorPosition) + delta;
  ypos = 0.0f;
  plat::PhysicsWorld* world = physics();
  if (!world) return true;  // nothing to stand on
  const float length = fallDistance_ + (jumping_ ? 1.5f : 0.0f);
  const auto hit = world->raycast(detector, kDown, length, Constants::landMask);
  if (!hit) return true;
  if (world->checkSphere(detector, detectorRadius, Constants::obstacleMask)) return true;
  ypos = hit->point.y;
  return false;
}

void Unit::moveBody(const glm::vec3& newpos, float y) {
  plat::Rigidbody* b = body_.get();
  if (jumping_) {
    currentPosition_ = newpos;
  } else {
    float height = newpos.y;
    if (newpos.y < y)
      height = y;  // a step up is taken at once
    else if (newpos.y > y)
      height = plat::math::lerp(newpos.y, y, 0.25f);  // a step down sinks in
    const glm::vec3 to(newpos.x, height, newpos.z);
    if (b && b->attachedWorld())
      b->movePosition(to);
    else
      transform().setPosition(to);
    currentPosition_ = to;
  }
  if (b) {
    b->setVelocity(glm::vec3(0.0f));
    b->setAngularVelocity(glm::vec3(0.0f));
  }
  moved();
}

// --- commands --------------------------------------------------------------------------------

void Unit::notifySpeedChange(std::function<void()> notify) {
  if (notify) speedChanged_.push_back(std::move(notify));
}

void Unit::callSpeedChanged() {
  for (size_t i = 0; i < speedChanged_.size(); ++i) speedChanged_[i]();
}

void Unit::startMoving() {
  move_ = true;
  if (ladderSet_ && climbing_) {
    if (ILadder* l = ladder(); l && !l->elevator()) setAnimSpeed(kClimbAnimSpeed);
    return;
  }
  if (!walking_) {
    walking_ = true;
    setAnimBool(kWalkAnimation, true);
  }
}

void Unit::stopMoving() {
  move_ = false;
  walking_ = false;
  if (ladderSet_ && climbing_)
    if (ILadder* l = ladder(); l && !l->elevator()) setAnimSpeed(0.0f);
  stop();
}

void Unit::moveTowards(const glm::vec2& dir) {
  aim_ = direction_ = glm::vec3(dir.x, 0.0f, dir.y);
}

void Unit::stop() {
  setAnimBool(kWalkAnimation, false);
}

void Unit::collect() {
  if (!effects_) return;
  collectTm_ = kCollectTime;
  setAnimBool(kCollectAnimation, true);
  showTool(true);
}

void Unit::jump() {
  if (jumping_) return;
  jumpStart_ = currentPosition_.y;
  jumpEnd_ = jumpStart_ + kJumpStep;
  jumpAltitude_ = jumpEnd_ + kJumpHeight;
  jumping_ = true;
  jumpTm_ = 0.0f;
  setBodyCarried(true);
  if (plat::Rigidbody* b = body_.get()) b->sleep();
  if (ICarryStack* c = collector.get()) c->setStackEnabled(false);
  setAnimTrigger(kJumpTrigger);
  setAnimBool(kJumpAnimation, true);
}

void Unit::endJump() {
  setBodyCarried(false);
}

void Unit::setBodyCarried(bool carried) {
  if (plat::Rigidbody* b = body_.get()) {
    b->setKinematic(carried || bodyKinematic_);
    b->setDetectCollisions(!carried);
  }
}

void Unit::upgrade(int level) {
  for (size_t i = 0; i < upgrades_.size(); ++i) upgrades_[i]->upgrade(level);
  lastUpgrade_ = level;
}

void Unit::registerUpgrader(IUpgrade& u) {
  if (lastUpgrade_ >= 0) u.upgrade(lastUpgrade_);
  upgrades_.push_back(&u);
}

void Unit::unregisterUpgrader(IUpgrade& u) {
  auto it = std::find(upgrades_.begin(), upgrades_.end(), &u);
  if (it != upgrades_.end()) upgrades_.erase(it);
}

void Unit::registerReset(IReset& r) {
  resets_.add(r);
}

void Unit::unregisterReset(IReset& r) {
  resets_.remove(r);
}

void Unit::reset() {
  if (tweens_) tweens_->cancelAll(gameObject());
  for (std::string_view name :
       {kWalkAnimation, kJumpAnimation, kCollectAnimation, kClimbUpAnimation, kClimbDnAnimation})
    setAnimBool(name, false);
  const bool wasJumping = jumping_;
  jumping_ = false;
  climbing_ = false;
  collectTm_ = 0.0f;
  ladder_.reset();
  ladderSet_ = false;
  ticket_ = LadderTicket{};
  setBodyCarried(false);
  setAnimSpeed(kNormalAnimSpeed);
  showTool(false);
  // The jump switched the stack off; a reset that ends the jump must switch it back on.
  if (wasJumping)
    if (ICarryStack* c = collector.get()) c->setStackEnabled(true);
  resets_.forEachLastFirst([](IReset& r) { r.reset(); });
}

void Unit::calcFallDistance() {
  fallDistance_ = detectorPosition.y + (maxFallDistance ? maxFallDistance->value : 0.0f) * 1.5f;
}

void Unit::ground(float y) {
  const glm::vec3 start(currentPosition_.x, y, currentPosition_.z);
  glm::vec3 to = start;
  if (plat::PhysicsWorld* world = physics())
    if (auto hit = world->raycast(start, kDown, std::numeric_limits<float>::infinity(),
                                  Constants::landMask))
      to = hit->point;
  transform().setPosition(to);
  currentPosition_ = to;
  if (plat::Rigidbody* b = body_.get()) b->setVelocity(glm::vec3(0.0f));
}

void Unit::worldMoved(float distance) {
  ladderPoint_.x += distance;
}

void Unit::replaceWorkTool(const plat::Template* newTool) {
  if (plat::GameObject* t = tool_.get()) scene().destroy(*t);
  tool_.reset();
  toolTemplate_ = newTool ? *newTool : plat::Template();
  plat::GameObject* container = toolContainer.get();
  if (!container || !toolTemplate_.valid()) return;
  plat::GameObject& made = scene().instantiate(toolTemplate_, &container->transform());
  made.setActive(false);
  tool_.reset(&made);
}

void Unit::showTool(bool show) {
  if (plat::GameObject* t = tool_.get()) t->setActive(show);
}

// --- ladders ---------------------------------------------------------------------------------

bool Unit::aligned(const glm::vec3& fwd, float angle) {
  if (ladderSet_) return false;
  ladderAlign_ = fwd;
  return glm::dot(fwd, transform().forward()) > angle || glm::dot(fwd, aim_) > angle;
}

void Unit::glide(const glm::vec3& toForward, std::function<void()> done) {
  const glm::vec3 startPos = transform().position();
  const glm::vec3 startFwd = transform().forward();
  auto step = [this, startPos, startFwd, toForward](float t) {
    const float k = plat::math::clamp01(t);
    transform().setPosition(plat::math::lerp(startPos, ladderPoint_, k));
    const glm::vec3 f = plat::math::lerpComponents(startFwd, toForward, glm::vec3(k));
    if (!plat::math::isZero(f)) transform().setForward(f);
  };
  tweens_->value(gameObject(), 0.0f, 1.0f, kLadderEngageTime)
      .ease(plat::Ease::InOutQuad)
      .onUpdate(step)
      .onComplete(std::move(done));
}

void Unit::enterLadder(ILadder& ldr, int dir, const glm::vec3& center, const glm::vec3& forward) {
  if (jumping_) return;
  if (ladderNotify_) ladderNotify_(true);
  setAnimBool(kCollectAnimation, false);
  showTool(false);
  collectTm_ = 0.0f;
  ladder_.resetFrom(&ldr);
  ladderSet_ = true;
  ladderDir_ = dir;
  setBodyCarried(true);
  ladderPoint_ = center;
  glide(forward, [this] { enteredLadder(); });
}

void Unit::enteredLadder() {
  ILadder* l = ladder();
  if (!l) return;
  climbing_ = true;
  stop();
  ticket_ = LadderTicket{};
  ticket_.ladder.resetFrom(l);
  ticket_.direction = ladderDir_;
  ticket_.unit.reset(this);
  ticket_.progress = l->ticketProgress(transform().position().y);
  if (l->elevator()) {
    direction_ = ladderAlign_;
    IElevatorPlatform* platform = l->retrievePlatform();
    ticket_.platform.resetFrom(platform);
    if (platform) platform->assign(transform());
  } else {
    ticket_.speed = climbSpeed;
    setAnimBool(ladderDir_ == 1 ? kClimbUpAnimation : kClimbDnAnimation, true);
    setAnimSpeed(kClimbAnimSpeed);
    if (!move_) startRoutine(stopAnimator());
  }
}

plat::Routine Unit::stopAnimator() {
  co_await plat::WaitSeconds{kAnimatorStopTime};
  // Still on the rungs with no input: freeze the climbing pose.
  if (ladderSet_ && climbing_ && !move_) setAnimSpeed(0.0f);
}

void Unit::exitLadder() {
  ILadder* l = ladder();
  if (!l) return;
  const int d = ticket_.direction;
  if (!l->elevator()) {
    setAnimBool(kClimbUpAnimation, false);
    setAnimBool(kClimbDnAnimation, false);
  }
  setAnimBool(kWalkAnimation, true);
  climbing_ = false;
  setAnimSpeed(kNormalAnimSpeed);
  float distance = 0.0f;
  const glm::vec3 exitDir = l->exitParams(d == 1, distance);
  ladderPoint_ = transform().position() + exitDir * distance;
  glide(exitDir, [this] { exitedLadder(); });
}

void Unit::exitedLadder() {
  ladder_.reset();
  ladderSet_ = false;
  setBodyCarried(false);
  currentPosition_ = transform().position();
  if (ladderNotify_) ladderNotify_(false);
}

void Unit::elevatorEnabled() {
  setAnimSpeed(kNormalAnimSpeed);
  setAnimBool(ticket_.direction == 1 ? kClimbUpAnimation : kClimbDnAnimation, false);
}

}  // namespace bakery
