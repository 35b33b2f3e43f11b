#include "game/units/AIUnit.h"

#include <algorithm>

#include "game/core/Constants.h"
#include "game/records/AIShared.h"
#include "game/records/AIStatus.h"
#include "game/tick/Movers.h"
#include "game/units/AIUI.h"
#include "game/units/ICarryStack.h"
#include "game/units/Way.h"
#include "game/units/WayPoint.h"
#include "platform/anim/Animator.h"
#include "platform/base/Ease.h"
#include "platform/base/Random.h"
#include "platform/base/Vectors.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace bakery {
namespace {

constexpr float kIdleTurnSeconds = 0.2f;

glm::vec2 flatDirection(const glm::vec3& from, const glm::vec3& to) {
  const glm::vec2 d(to.x - from.x, to.z - from.z);
  const float l = glm::length(d);
  return l > 0.0f ? d / l : glm::vec2(0.0f);
}

}  // namespace

plat::Random& AIUnit::random() {
  if (shared_ && shared_->random) return *shared_->random;
  if (randomHere_) return *randomHere_;
  static thread_local plat::Random fallback(0);
  return fallback;
}

void AIUnit::wake() {
  sleeping_ = false;
  if (registered_) return;
  if (Movers* m = moversHere_) {
    m->registerMover(*this);
    registered_ = true;
  }
}

void AIUnit::rest() {
  if (!registered_) return;
  if (Movers* m = moversHere_) m->unregisterMover(*this);
  registered_ = false;
}

void AIUnit::bindRecord(AIStatus& st) {
  if (status_ && status_ != &st && status_->unit.get() == this) status_->unit.reset();
  status_ = &st;
  st.unit.reset(this);
}

void AIUnit::releaseRecord() {
  if (status_ && status_->unit.get() == this) status_->unit.reset();
}

void AIUnit::cancelPopIn() {
  if (popIn_ == 0) return;
  stopRoutine(popIn_);
  popIn_ = 0;
  if (auto* tw = tweensHere_) tw->cancelAll(gameObject());
  transform().setLocalScale(1.0f);
}

void AIUnit::startWorking(AIStatus& st, const WorkerPost& post, bool randomPos, float delay) {
  cancelPopIn();
  if (!gameObject().activeSelf()) gameObject().setActive(true);
  // 1, 2.
  wake();
  wait_ = false;
  shared_ = post.shared;
  bindRecord(st);
  gameObject().setName(post.name);
  // 3.
  calcFallDistance();
  upgrade(st);
  st.setItemValue(post.itemValue);
  if (AIUI* tag = ui.get()) tag->initialize(post.name);
  // 4.
  setWay(post.enter, post.work, post.sell);
  // 5.
  if (shared_) st.drawTimers(*shared_);
  // 6.
  if (randomPos) {
    randomStartPosition(post.groundAltitude);
    startMoving();
  } else if (delay > 0.0f) {
    transform().setLocalScale(0.0f);
    popIn_ = startRoutine(popIn(delay));
  } else {
    startMoving();
  }
}

plat::Routine AIUnit::popIn(float delay) {
  co_await plat::WaitSeconds{delay};
  if (auto* tw = tweensHere_)
    tw->scale(gameObject(), glm::vec3(1.0f), kPopInSeconds).ease(plat::Ease::OutBack);
  else
    transform().setLocalScale(1.0f);
  co_await plat::WaitSeconds{kPopInSeconds};
  popIn_ = 0;
  transform().setLocalScale(1.0f);
  startMoving();
}

void AIUnit::recycle(AIStatus& st, const WorkerPost& post, bool randomPos) {
  cancelPopIn();
  // 1.
  shared_ = post.shared;
  bindRecord(st);
  idle_ = st.idle;
  gameObject().setName(post.name);
  // 2.
  if (sleeping_) {
    move_ = !idle_;
    showName();
    wake();
  }
  // 3.
  if (!gameObject().activeSelf()) gameObject().setActive(true);
  if (plat::GameObject* b = basket.get()) b->setActive(false);
  reset();
  upgrade(st);
  st.setItemValue(post.itemValue);
  if (AIUI* tag = ui.get()) tag->initialize(post.name);
  keepWays(post.enter, post.work, post.sell);
  currentPosition_ = transform().position();
  // 4. An idle record stands still, as a sleeping body would, until its floor calls it back.
  if (idle_) {
    pause();
    stopMoving();
    followWay(post.work, wayPoint());
    return;
  }
  if (ICarryStack* stack = collector.get()) stack->setStackEnabled(true);
  if (randomPos) {
    randomStartPosition(post.groundAltitude);
    return;
  }
  followWay(post.enter, wayPoint());
}

void AIUnit::upgrade(AIStatus& st) {
  if (shared_) {
    walkSpeed = st.speed(*shared_);
    climbSpeed = st.climbSpeed(*shared_);
  }
  Unit::upgrade(st.level);
}

void AIUnit::goToSleep() {
  cancelPopIn();
  sleeping_ = true;
  releaseRecord();
  status_ = nullptr;
  gameObject().setActive(false);
  reset();
  rest();
}

void AIUnit::returnToContainer() {
  if (sleeping_) return;
  cancelPopIn();
  if (AIUI* tag = ui.get()) tag->show(false);
  if (plat::GameObject* b = basket.get()) b->setActive(false);
  transform().setLocalPosition(glm::vec3(0.0f));
  transform().setLocalRotation(glm::quat(1, 0, 0, 0));
  if (plat::Animator* a = animator.get()) a->setEnabled(true);
  effects_ = true;
  releaseRecord();
  status_ = nullptr;
  stopMoving();
  sleeping_ = true;
  idle_ = false;
  wait_ = false;
  reset();
  currentPosition_ = transform().position();
  rest();
}

void AIUnit::goIdle(WayPoint* point, const std::string& trigger, bool hard) {
  idlePoint_.reset(point);
  animationTrigger_ = trigger;
  if (!hard || sleeping_ || !point) return;
  idle_ = true;
  pause();
  stopMoving();
  glm::vec3 at = point->position();
  transform().setPosition(at);
  currentPosition_ = at;
  transform().setRotation(point->transform().rotation());
  setAnimTrigger(trigger);
}

void AIUnit::goBackToWork() {
  idlePoint_.reset();
  if (!idle_) return;
  idle_ = false;
  if (ICarryStack* stack = collector.get()) stack->setStackEnabled(true);
  setAnimTrigger("Reset");
  currentPosition_ = transform().position();
  followWay(waySell(), kRestartWorkPoint);
  resume();
}

void AIUnit::changeSellWay(Way* way) {
  setWaySell(way);
}

void AIUnit::setName(const std::string& name) {
  if (AIUI* tag = ui.get()) {
    tag->initialize(name);
    tag->show(false);
  }
}

void AIUnit::showName() {
  if (AIUI* tag = ui.get()) tag->show(true);
}

void AIUnit::resume() {
  Unit::resume();
  startMoving();
}

void AIUnit::jump() {
  if (!idle_) Unit::jump();
}

void AIUnit::moved() {
  if (!idle_) {
    WayPoint* p = idlePoint_.get();
    ICarryStack* stack = collector.get();
    const bool empty = !stack || stack->itemCount() == 0;
    if (!p || !empty || currentWay() == wayEnter()) {
      Walker::moved();
      return;
    }
    // 1. Nothing left to deliver: off to the idle place.
    idle_ = true;
    glm::vec3 target = p->position();
    target.y = 0.0f;
    idleMaxDistance_ = plat::math::horizontalDistance(currentPosition_, target) + kTurnDistance;
    if (stack) stack->setStackEnabled(false);
    moveTowards(flatDirection(currentPosition_, target));
    return;
  }
  // 2. Walking to the idle place.
  if (wait_) return;
  WayPoint* p = idlePoint_.get();
  if (!p) {
    // Idle without a place (carried over from another floor): stand until called back.
    pause();
    stopMoving();
    return;
  }
  glm::vec3 target = p->position();
  target.y = 0.0f;
  moveTowards(flatDirection(currentPosition_, target));
  const float d = plat::math::horizontalDistance(currentPosition_, target);
  if (d >= kTurnDistance && d <= idleMaxDistance_) return;
  pause();
  stopMoving();
  const plat::Transform* parent = transform().parent();
  const float yaw = p->transform().yaw() - (parent ? parent->yaw() : 0.0f);
  if (auto* tw = tweensHere_)
    tw->rotateY(gameObject(), yaw, kIdleTurnSeconds);
  else
    transform().setLocalEulerAngles({0.0f, yaw, 0.0f});
  setAnimTrigger(animationTrigger_);
}

void AIUnit::randomStartPosition(float groundAltitude) {
  Way* work = wayWork();
  Way* sell = waySell();
  // A short sell way has no second half to start on.
  const bool sellUsable = sell && sell->points() >= 3;
  plat::PhysicsWorld* physics = physicsHere_;
  plat::Random& rnd = random();
  std::vector<glm::vec3> pts;
  Way* chosen = nullptr;
  int index = 0;
  for (int tries = 0; tries < kStartTries; ++tries) {
    const bool onWork = !sellUsable || rnd.value() < 0.5f;
    Way* way = onWork ? work : sell;
    if (!way) continue;
    way->getPoints(pts);
    const int n = static_cast<int>(pts.size());
    if (n == 0) continue;
    const int i = onWork ? rnd.range(0, n) : std::min(n - 1, rnd.range(n / 2 + 1, n));
    chosen = way;
    index = i;
    const glm::vec3 target = pts[static_cast<size_t>(i)];
    int p = i == 0 ? n - 1 : i - 1;
    for (int back = 0; back < n && pts[static_cast<size_t>(p)] == target; ++back)
      p = p == 0 ? n - 1 : p - 1;
    const float f = rnd.range(0.0f, 0.9f);
    glm::vec3 candidate = pts[static_cast<size_t>(p)] + (target - pts[static_cast<size_t>(p)]) * f;
    // The ray starts a little above the ground it looks for.
    candidate.y += groundAltitude + kStartProbeHeight;
    if (!physics) break;
    if (auto hit = physics->raycast(candidate, {0.0f, -1.0f, 0.0f},
                                    std::numeric_limits<float>::infinity(), Constants::landMask)) {
      transform().setPosition(hit->point);
      currentPosition_ = hit->point;
      followWay(way, i);
      return;
    }
  }
  if (!chosen) return;
  // No ground under any try: stand on the chosen point and head for the next one.
  chosen->getPoints(pts);
  if (pts.empty()) return;
  const glm::vec3 at =
      pts[static_cast<size_t>(std::min<int>(index, static_cast<int>(pts.size()) - 1))];
  transform().setPosition(at);
  currentPosition_ = at;
  followWay(chosen, index + 1);
}

void AIUnit::onCreate() {
  Walker::onCreate();
  moversHere_ = &need<Movers>();
  tweensHere_ = &need<plat::Tweens>();
  physicsHere_ = &need<plat::PhysicsWorld>();
  randomHere_ = scene().service<plat::Random>();
}

void AIUnit::onDestroy() {
  rest();
  Walker::onDestroy();
}

}  // namespace bakery
