#include "game/workers/WorkerInfo.h"

#include <cmath>
#include <limits>

#include "game/status/GameStatusSO.h"
#include "game/ui/AmountText.h"
#include "game/ui/ToggleSlider.h"
#include "game/ui/UIButton.h"
#include "game/workers/IWorkerEvents.h"
#include "game/workers/WorkerManagerSO.h"
#include "game/workers/WorkerNameManagerSO.h"
#include "game/workers/WorkersPopup.h"
#include "platform/base/Format.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"

namespace bakery {
namespace {

// Whole coins for the purchase event: truncated, held inside the int range, NaN as none.
int wholeCoins(float amount) {
  if (std::isnan(amount)) return 0;
  constexpr float kMax = 2147483520.0f;  // the largest float below 2^31
  if (amount >= kMax) return std::numeric_limits<int>::max();
  if (amount <= -kMax) return std::numeric_limits<int>::min();
  return static_cast<int>(amount);
}

void setActive(const plat::Weak<plat::GameObject>& o, bool on) {
  if (plat::GameObject* g = o.get()) g->setActive(on);
}

}  // namespace

void WorkerInfo::onCreate() {
  if (plat::Label* t = coinIcon.get(); t && coinCounterIcon) t->setText(coinCounterIcon->value);
  if (plat::Label* t = label.get(); t && alternativeWayText) t->setText(alternativeWayText->value);
  if (ToggleSlider* t = alternative.get()) t->initialize();
}

void WorkerInfo::bind(WorkersPopup& popup, WorkerManagerSO* workerManager, GameStatusSO* gameStatus,
                      IWorkerEvents* events) {
  popup_.reset(&popup);
  workerManager_ = workerManager;
  gameStatus_ = gameStatus;
  events_ = events;
}

void WorkerInfo::initialize(const View& v) {
  price_ = v.price;
  if (v.details) {
    if (plat::Label* t = workersName.get()) t->setText(v.details->name);
    if (plat::Label* t = description.get()) t->setText(v.details->description);
  }
  if (plat::Label* t = priceTag.get()) t->setText(amountText(v.price, options));
  ToggleSlider* toggle = alternative.get();
  if (v.owned) {
    if (toggle) toggle->show(true);
    if (v.altway) {
      setActive(lockImg, false);
      setActive(controlObj, true);
      if (toggle) {
        toggle->setInteractable(true);
        // From code: it shows the state, it does not act on it.
        if (toggle->isOn() != v.alternative) toggle->setIsOn(v.alternative);
      }
    } else {
      setActive(controlObj, false);
      setActive(lockImg, true);
      if (toggle) {
        toggle->setInteractable(false);
        if (toggle->isOn()) toggle->setIsOn(false);
      }
    }
    setActive(nameDetails, false);
    setActive(capacity, true);
    if (plat::Label* t = speed.get()) t->setText(plat::format(kSpeedFormat, v.speed));
    if (plat::Label* t = carry.get()) t->setText(std::to_string(v.capacity));
    if (plat::Label* t = buy.get()) t->setText(plat::format(kLevelFormat, v.level));
  } else {
    if (toggle) toggle->show(false);
    setActive(nameDetails, true);
    setActive(capacity, false);
  }
  const bool affordable = v.price <= v.coins;
  if (UIButton* b = buyButton.get()) b->enable(affordable);
  if (plat::Label* t = buy.get()) t->setColor(affordable ? buyColor : buyDisabledColor);
}

void WorkerInfo::select() {
  if (!workerManager_) return;
  if (plat::ParticleSystem* p = particles.get()) p->play();
  AIUnit* body = nullptr;
  const float price = price_;
  const int level = workerManager_->unlockOrUpgrade(slot, price, &body);
  if (level == 0) return;
  WorkersPopup* popup = popup_.get();
  if (popup && body) popup->unitBought(*body);
  if (popup) popup->workerBought();
  if (gameStatus_) gameStatus_->pulseHaptics();
  if (events_) {
    const int floor = popup ? popup->number() : 0;
    events_->itemPurchased(floor, kShopName, level > 1 ? kUpgradeWorker : kHireWorker,
                           wholeCoins(gameStatus_ ? gameStatus_->coins() : 0.0f),
                           wholeCoins(price));
  }
}

void WorkerInfo::alternativeWay() {
  ToggleSlider* t = alternative.get();
  if (workerManager_ && t) workerManager_->setAlternativeWay(slot, t->isOn() ? 1 : 0);
}

void WorkerInfo::createPointer(const std::function<plat::GameObject*(plat::Transform&)>& make) {
  if (pointer_ || !make) return;
  UIButton* b = buyButton.get();
  if (plat::GameObject* p = make(b ? b->transform() : transform())) pointer_.reset(p);
}

void WorkerInfo::discardPointer() {
  if (plat::GameObject* p = pointer_.get()) scene().destroy(*p);
  pointer_.reset();
}

}  // namespace bakery
