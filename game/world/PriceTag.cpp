#include "game/world/PriceTag.h"

#include <cmath>

#include "game/signals/Variable.h"
#include "game/status/GameStatusSO.h"
#include "game/tick/Movers.h"
#include "game/world/PriceTagView.h"
#include "game/world/Spend.h"
#include "platform/base/NumberFormat.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace bakery {

std::string PriceTag::plainAmount(float amount) {
  return plat::toText(static_cast<int64_t>(std::ceil(std::max(0.0f, amount))));
}

void PriceTag::initialize(std::optional<PriceInfo> info) {
  info_ = std::move(info);
  if (!info_) {
    gameObject().setActive(false);
    return;
  }
  gameObject().setActive(true);
  if (PriceTagView* v = view.get()) {
    const std::string coinIcon = coinCounterIcon ? coinCounterIcon->value : std::string();
    v->showIcon(useGems ? std::string(kGemsIcon) : coinIcon);
  }
  refresh();
  if (plat::GameObject* s = scalable.get()) s->transform().setLocalScale(kNormalScale);
  setEnabled(true);
  locked_ = info_->locked;
  if (!locked_) enableColliders(true);
}

void PriceTag::disable() {
  enableColliders(false);
  setEnabled(false);
}

void PriceTag::show(bool on) {
  gameObject().setActive(on);
}

void PriceTag::relocateX(float x) {
  glm::vec3 p = transform().localPosition();
  p.x = x - 0.3f;
  transform().setLocalPosition(p);
}

void PriceTag::lock(const std::string& message) {
  enableColliders(false);
  locked_ = true;
  if (PriceTagView* v = view.get()) v->showLock(message);
}

void PriceTag::unlock() {
  locked_ = false;
  if (info_) enableColliders(true);
  if (PriceTagView* v = view.get()) v->showLock({});
}

void PriceTag::debugUnlock() {
  if (!info_) return;
  const float rest = info_->cost - info_->payed;
  info_->payed = info_->cost;
  if (info_->pay) info_->pay(rest);
  finish();
}

void PriceTag::onCreate() {
  tweens_ = &need<plat::Tweens>();
  movers_ = &need<Movers>();
}

void PriceTag::finish() {
  // Paid in full: the tag shrinks away and the thing unlocks.
  enableColliders(false);
  setEnabled(false);
  plat::GameObject* s = scalable.get();
  plat::Tweens* tweens = tweens_;
  if (s && tweens) {
    plat::Weak<plat::GameObject> self(gameObject());
    tweens->scale(*s, 0.0f, kHideSeconds).ease(plat::Ease::InOutBack).onComplete([self] {
      if (plat::GameObject* o = self.get()) o->setActive(false);
    });
  } else {
    gameObject().setActive(false);
  }
  if (info_ && info_->unlocked) info_->unlocked();
}

bool PriceTag::isPayer(plat::Collider& other) {
  return other.bodyObject().getComponent<Spend>() != nullptr;
}

void PriceTag::onTriggerEnter(plat::Collider& other) {
  if (!isPayer(other) || !info_ || locked_) return;
  if (delay > 0.0f) {
    triggered_ = false;
    countDown_ = delay;
  } else {
    trigger();
  }
}

void PriceTag::onTriggerStay(plat::Collider& other) {
  if (triggered_ || !isPayer(other) || !info_ || locked_) return;
  // Stays arrive once per fixed step.
  countDown_ -= scene().time().fixedDeltaTime;
  if (countDown_ <= 0.0f) trigger();
}

void PriceTag::onTriggerExit(plat::Collider& other) {
  if (!isPayer(other)) return;
  triggered_ = false;
  if (run_.spending()) stopSpending();
}

void PriceTag::onDisable() {
  if (run_.spending()) stopSpending();
  registerMover(false);
}

float PriceTag::inHand() const {
  if (!status) return 0.0f;
  return useGems ? status->gems() : status->coins();
}

float PriceTag::take(float amount) {
  if (!status) return 0.0f;
  return useGems ? status->spendGems(amount) : status->spendCoins(amount);
}

void PriceTag::trigger() {
  triggered_ = true;
  if (!info_ || !run_.begin(info_->cost, info_->payed, inHand())) return;
  registerMover(true);
  if (purchaseStart) purchaseStart();
}

void PriceTag::move(float deltaTime) {
  if (!info_ || !run_.spending()) return;
  const bool going = run_.step(deltaTime, [this](float a) { return take(a); });
  info_->payed = run_.payed();
  refresh();
  if (!going) stopSpending();
}

void PriceTag::stopSpending() {
  run_.stop();
  registerMover(false);
  if (purchaseStop) purchaseStop();
  if (!info_) return;
  info_->payed = run_.payed();
  if (info_->pay) info_->pay(run_.spent());
  if (info_->cost - info_->payed <= 0.0f) finish();
  if (status) status->save();
}

void PriceTag::refresh() {
  if (!info_) return;
  if (PriceTagView* v = view.get()) {
    v->showPrice(amountText(info_->cost - info_->payed));
    v->showFill(info_->progress());
  }
}

void PriceTag::enableColliders(bool on) {
  for (auto& c : colliders)
    if (plat::Collider* col = c.get()) col->setEnabled(on);
}

void PriceTag::registerMover(bool on) {
  if (on == moving_) return;
  Movers* movers = movers_;
  if (!movers) return;  // never created
  if (on)
    movers->registerMover(*this);
  else
    movers->unregisterMover(*this);
  moving_ = on;
}

}  // namespace bakery
