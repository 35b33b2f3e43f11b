#include "game/workers/WorkerInfo.h"

#include <cmath>
#include <limits>

#include "game/status/GameStatusSO.h"
#include "game/ui/CompactAmount.h"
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

void setActive(plat::GameObject* o, bool on) {
  if (o) o->setActive(on);
}

}  // namespace

WorkerInfo::WorkerInfo(Links links, int index)
    : links_(links), index_(index), button_(links.button), alternative_(links.alternative) {}

void WorkerInfo::onCreate() {
  if (links_.coinIcon && links_.coinCounterIcon)
    links_.coinIcon->setText(links_.coinCounterIcon->value);
  if (links_.label && links_.alternativeWay) links_.label->setText(links_.alternativeWay->value);
  if (ToggleSlider* t = alternative_.get()) t->initialize();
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
    if (links_.workersName) links_.workersName->setText(v.details->name);
    if (links_.description) links_.description->setText(v.details->description);
  }
  if (links_.priceTag) links_.priceTag->setText(compactAmount(v.price));
  ToggleSlider* toggle = alternative_.get();
  if (v.owned) {
    if (toggle) toggle->show(true);
    if (v.altway) {
      setActive(links_.lockImg, false);
      setActive(links_.controlObj, true);
      if (toggle) {
        toggle->setInteractable(true);
        // From code: it shows the state, it does not act on it.
        if (toggle->isOn() != v.alternative) toggle->setIsOn(v.alternative);
      }
    } else {
      setActive(links_.controlObj, false);
      setActive(links_.lockImg, true);
      if (toggle) {
        toggle->setInteractable(false);
        if (toggle->isOn()) toggle->setIsOn(false);
      }
    }
    setActive(links_.nameDetails, false);
    setActive(links_.capacity, true);
    if (links_.speed) links_.speed->setText(plat::format(kSpeedFormat, v.speed));
    if (links_.carry) links_.carry->setText(std::to_string(v.capacity));
    if (links_.buy) links_.buy->setText(plat::format(kLevelFormat, v.level));
  } else {
    if (toggle) toggle->show(false);
    setActive(links_.nameDetails, true);
    setActive(links_.capacity, false);
  }
  const bool affordable = v.price <= v.coins;
  if (UIButton* b = button_.get()) b->enable(affordable);
  if (links_.buy) links_.buy->setColor(affordable ? links_.buyColor : links_.buyDisabledColor);
}

void WorkerInfo::select() {
  if (!workerManager_) return;
  if (links_.particles) links_.particles->play();
  AIUnit* body = nullptr;
  const float price = price_;
  const int level = workerManager_->unlockOrUpgrade(index_, price, &body);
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
  ToggleSlider* t = alternative_.get();
  if (workerManager_ && t) workerManager_->setAlternativeWay(index_, t->isOn() ? 1 : 0);
}

void WorkerInfo::createPointer(const std::function<plat::GameObject*(plat::Transform&)>& make) {
  if (pointer_ || !make) return;
  UIButton* b = button_.get();
  if (plat::GameObject* p = make(b ? b->transform() : transform())) pointer_.reset(p);
}

void WorkerInfo::discardPointer() {
  if (plat::GameObject* p = pointer_.get()) scene().destroy(*p);
  pointer_.reset();
}

}  // namespace bakery
