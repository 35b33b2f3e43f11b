#include "game/world/Ladder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/core/Constants.h"
#include "game/debug/Log.h"
#include "game/units/Unit.h"
#include "game/world/ElevatorPlatform.h"
#include "game/world/HeightSign.h"
#include "game/world/LadderSO.h"
#include "game/world/LadderTrigger.h"
#include "game/world/WorldTile.h"
#include "platform/base/Ease.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace bakery {

void Ladder::onCreate() {
  physics_ = &need<plat::PhysicsWorld>();
  const float interval = heightSignInterval ? heightSignInterval->value : 1.0f;
  deltaLayer_ = static_cast<int>(interval);
  if (deltaLayer_ < 1) {
    // Zero would put every sign at the bottom and divide by zero when placing them.
    Log::reportIn(scene(), "ladder on '" + gameObject().name() +
                               "': the height sign interval must be at least 1, not " +
                               std::to_string(interval) + "; using 1");
    deltaLayer_ = 1;
  }
  deltaY_ = (layerHeight ? layerHeight->value : 0.3f) * static_cast<float>(deltaLayer_);
  if (WorldTile* t = tile.get()) {
    t->ladder.reset(this);
  }
  if (platformTemplate.valid())
    platformPool_.emplace(scene(), "platform", platformTemplate, &transform());
  if (heightSignTemplate.valid()) {
    plat::GameObject* root = heightSignRoot.get();
    plat::Transform* parent = root ? &root->transform() : &transform();
    for (int i = 0; i < kHeightSignCount; ++i) {
      plat::GameObject& o = scene().instantiate(heightSignTemplate, parent);
      o.setActive(true);
      HeightSign* s = o.getComponentInChildren<HeightSign>();
      signs_[static_cast<size_t>(i)] = s;
      signRefs_.emplace_back(s);
      if (s) s->initialize();
    }
  }
  // Inactive until aligned to a height.
  if (LadderTrigger* t = topTrigger.get()) t->setCollidersEnabled(false);
  if (LadderTrigger* t = bottomTrigger.get()) t->setCollidersEnabled(false);
  if (plat::MeshRenderer* m = ladderModel.get()) m->gameObject().setActive(false);
}

void Ladder::onEnable() {
  if (pendingAlign_) {
    const float h = *pendingAlign_;
    pendingAlign_.reset();
    alignTriggers(h);
  }
}

void Ladder::requestAlign(float h) {
  if (isActiveAndEnabled()) {
    alignTriggers(h);
    return;
  }
  pendingAlign_ = h;
  // The floor's workers look for ground from here even before the ladder wakes.
  if (WorldTile* t = tile.get()) t->groundDetectorAltitude = h;
}

void Ladder::enableElevator(bool elev, float h) {
  elevatorMode = elev;
  if (platformPool_) platformPool_->clear();
  alignTriggers(h);
}

void Ladder::alignTriggers(float h) {
  for (LadderTrigger* t : {topTrigger.get(), bottomTrigger.get()}) {
    if (!t) continue;
    const glm::vec3 p = t->transform().position();
    if (auto hit = physics_->raycast({p.x, h, p.z}, {0.0f, -1.0f, 0.0f},
                                     std::numeric_limits<float>::infinity(), Constants::landMask))
      t->transform().setPosition(hit->point);
  }
  LadderTrigger* topT = topTrigger.get();
  LadderTrigger* botT = bottomTrigger.get();
  top_ = topT ? topT->transform().position().y : 0.0f;
  bottom_ = botT ? botT->transform().position().y : 0.0f;
  // A top below the bottom is no ladder: a negative height would build negative rungs.
  height_ = std::max(0.0f, top_ - bottom_);
  if (height_ < kMinHeight) height_ = 0.0f;  // both ends on one ground, give or take a hair
  if (WorldTile* t = tile.get()) t->groundDetectorAltitude = groundDetectorAltitude();
  if (height_ <= 0.0f) {
    height_ = 0.0f;
    active_ = false;
    if (topT) topT->setCollidersEnabled(false);
    if (botT) botT->setCollidersEnabled(false);
    if (plat::MeshRenderer* m = ladderModel.get()) m->gameObject().setActive(false);
    return;
  }
  rebuild();
  if (!active_) {
    active_ = true;
    if (topT) topT->setCollidersEnabled(true);
    if (botT) botT->setCollidersEnabled(true);
    if (plat::MeshRenderer* m = ladderModel.get()) m->gameObject().setActive(true);
  }
  if (height_ >= deltaY_ && playerHere()) {
    currentSign_ = -1.0f;
    if (const plat::Transform* p = playerTrans ? playerTrans->value() : nullptr)
      playerAltitudeChanged(p->position().y);
  }
}

void Ladder::rebuild() {
  plat::MeshRenderer* m = ladderModel.get();
  if (!m || !ladderProfile) {
    if (plat::GameObject* a = arrow.get()) a->setActive(elevatorMode);
    return;
  }
  // The mesh is in the model's space: heights measured from where it stands.
  const float base = m->transform().position().y;
  if (elevatorMode) {
    m->setSharedMaterials(materialsElevator);
    m->setMesh(ladderProfile->createElevator(top_ - base, bottom_ - base));
  } else {
    m->setSharedMaterials(materialsLadder);
    m->setMesh(
        ladderProfile->createLadder(top_ + ladderProfile->stepHeight - base, bottom_ - base));
  }
  if (plat::GameObject* a = arrow.get()) a->setActive(elevatorMode);
}

bool Ladder::playerHere() const {
  if (!playerTile) return false;
  const WorldTile* t = tile.get();
  return t && playerTile->value.get() == t;
}

void Ladder::unitEntered(LadderTrigger& trigger, plat::GameObject& body) {
  Unit* u = body.getComponentInParent<Unit>();
  if (!u || u->jumping() || !active()) return;
  const glm::vec3 fwd = trigger.transform().forward();
  if (!u->aligned(fwd, trigger.alignment())) return;
  u->enterLadder(*this, trigger.up ? 1 : -1, center(trigger.transform().position()),
                 enterAlignment());
}

void Ladder::place(LadderTicket& ticket, float y) {
  Unit* u = ticket.unit.get();
  if (!u) return;
  plat::Transform& t = u->transform();
  glm::vec3 p = t.position();
  p.y = y;
  t.setPosition(p);
  if (u->isPlayer()) playerAltitudeChanged(y);
}

bool Ladder::ascend(LadderTicket& ticket, float deltaTime, const glm::vec3& direction,
                    bool& changed) {
  Unit* u = ticket.unit.get();
  if (!u) return true;
  const int dir = glm::dot(direction, u->transform().forward()) > 0.0f ? 1 : -1;
  changed = dir != ticket.direction;
  ticket.direction = dir;
  if (!elevatorMode) {
    const float y =
        u->transform().position().y + ticket.speed * deltaTime * static_cast<float>(dir);
    const float span = top_ - bottom_;
    ticket.progress = span > 0.0f ? y / span * kElevatorTime : 0.0f;
    place(ticket, y);
    return dir > 0 ? y >= top_ : y <= bottom_;
  }
  if (!ticket.platform) idle(ticket);
  ticket.progress += static_cast<float>(dir) * deltaTime;
  const float f = ticket.progress / kElevatorTime;
  if (f >= 1.0f || f <= 0.0f) {
    place(ticket, f >= 1.0f ? top_ : bottom_);
    releasePlatform(ticket);
    return true;
  }
  float a = height_ * f;
  const float brake = kElevatorBrakeDistance;
  if (a < brake) {
    a = plat::ease(plat::Ease::InQuad, a / brake) * brake;
  } else if (a > height_ - brake) {
    a = (height_ - brake) +
        plat::ease(plat::Ease::OutQuad, (a - (height_ - brake)) / brake) * brake;
  }
  place(ticket, bottom_ + a);
  return false;
}

void Ladder::idle(LadderTicket& ticket) {
  if (!elevatorMode || ticket.platform) return;
  IElevatorPlatform* p = retrievePlatform();
  ticket.platform.resetFrom(p);
  if (Unit* u = ticket.unit.get()) {
    if (p) p->assign(u->transform());
    u->elevatorEnabled();
  }
}

void Ladder::releasePlatform(LadderTicket& ticket) {
  if (auto* p = dynamic_cast<ElevatorPlatform*>(ticket.platform.get())) p->release();
  ticket.platform.reset();
}

float Ladder::ticketProgress(float y) const {
  // Measured from the bottom, so a ladder standing on a raised floor starts its rides right.
  return height_ > 0.0f ? (y - bottom_) / height_ * kElevatorTime : 0.0f;
}

IElevatorPlatform* Ladder::retrievePlatform() {
  if (!platformPool_) return nullptr;
  return &platformPool_->retrieve();
}

glm::vec3 Ladder::exitParams(bool up, float& distance) {
  distance = up ? exitDistanceUp : exitDistanceDown;
  LadderTrigger* t = up ? topTrigger.get() : bottomTrigger.get();
  return t ? -t->transform().forward() : glm::vec3(0.0f, 0.0f, -1.0f);
}

glm::vec3 Ladder::center(const glm::vec3& position) const {
  const glm::vec3 p = transform().position();
  return {p.x, position.y, p.z - climbDistance};
}

void Ladder::step(glm::vec3& top, glm::vec3& bottom) const {
  const LadderTrigger* b = bottomTrigger.get();
  bottom = b ? b->transform().position() : transform().position();
  top = {bottom.x, top_, bottom.z};
}

bool Ladder::active() const {
  return gameObject().activeInHierarchy() && height_ > 0.0f;
}

float Ladder::ladderTime(float height, float speed, bool elev) {
  if (elev) return 2.0f * kElevatorTime;
  // Height 0 takes no time at any speed (0 / 0 would be NaN).
  if (height <= 0.0f) return 0.0f;
  return height / speed;
}

glm::vec3 Ladder::enterAlignment() const {
  return transform().forward();
}

void Ladder::show(bool on) {
  gameObject().setActive(on);
}

void Ladder::recycle() {
  if (platformPool_) platformPool_->clear();
  for (auto& s : signRefs_)
    if (HeightSign* sign = s.get()) sign->hide();
}

void Ladder::playerAltitudeChanged(float y) {
  const float rel = y - bottom_;
  int b = static_cast<int>(rel / deltaY_);
  if (static_cast<float>(b) == currentSign_) return;
  currentSign_ = static_cast<float>(b);
  if (rel >= height_) {
    b = b >= 5 ? b - 3 : 1;
  } else if (b >= 2) {
    b -= 1;
  } else if (b == 0) {
    b = 1;
  }
  const plat::GameObject* root = heightSignRoot.get();
  const glm::vec3 at = root ? root->transform().position() : transform().position();
  float p = bottom_ + deltaY_ * static_cast<float>(b);
  int label = b * deltaLayer_;
  for (int i = 0; i < kHeightSignCount; ++i) {
    // Relative to the bottom: the signs stop at the ladder's own top.
    if (p - bottom_ >= height_ - kMinHeight) break;
    if (HeightSign* s = signRefs_.size() > static_cast<size_t>(i)
                            ? signRefs_[static_cast<size_t>(i)].get()
                            : nullptr)
      s->place(at.x, p, at.z, label);
    p += deltaY_;
    label += deltaLayer_;
  }
}

}  // namespace bakery
