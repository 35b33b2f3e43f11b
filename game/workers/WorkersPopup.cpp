#include "game/workers/WorkersPopup.h"

#include "game/status/GameStatusSO.h"
#include "game/ui/HUDBehaviorSO.h"
#include "game/units/AIUnit.h"
#include "game/workers/WorkerInfo.h"
#include "game/workers/WorkerManagerSO.h"
#include "game/workers/WorkerNameManagerSO.h"
#include "game/workers/WorkerPrices.h"
#include "game/workers/WorkersHut.h"
#include "platform/scene/GameObject.h"

namespace bakery {

WorkersPopup::WorkersPopup(Links links, Settings settings)
    : PopupWindow(links), settings_(std::move(settings)) {
  for (WorkerInfo* w : settings_.workers)
    if (w) w->bind(*this, settings_.workerManager, settings_.gameStatus, settings_.events);
}

int WorkersPopup::ownedHere() const {
  const WorkerManagerSO* m = settings_.workerManager;
  if (!m) return 0;
  int owned = 0;
  for (int i = 0; i < kSlots; ++i) owned += m->find(number_, i) ? 1 : 0;
  return owned;
}

float WorkersPopup::hirePrice() const {
  return WorkerPrices::hirePrice(price_, ownedHere());
}

void WorkersPopup::showCloseButton(bool on) {
  if (settings_.closeButton) settings_.closeButton->setActive(on);
}

void WorkersPopup::initialize(int num, bool altway, std::function<void()> firstWorkerBought,
                              WorkersHut* hut) {
  number_ = num;
  altway_ = altway;
  firstWorkerBought_ = std::move(firstWorkerBought);
  hut_.reset(hut);
  boughtUnits_.clear();
  price_ = WorkerPrices::basePrice(settings_.workersPriceFormula, num);
  if (settings_.coinCounterBehavior)
    settings_.coinCounterBehavior->value = HUDBehavior::RemainVisible;
  const WorkerManagerSO* m = settings_.workerManager;
  onboarding_ = num == 0 && m && m->ownedWorkersCount() == 0;
  const float coins = settings_.gameStatus ? settings_.gameStatus->coins() : 0.0f;
  if (onboarding_ && coins >= hirePrice()) {
    // The player must hire: fingers on the buttons, no way out.
    for (WorkerInfo* w : settings_.workers)
      if (w) w->createPointer(settings_.pointerFinger);
    showCloseButton(false);
  }
  refresh(coins);
  show();
}

void WorkersPopup::refresh(float coins) {
  WorkerManagerSO* m = settings_.workerManager;
  // 1.
  if (onboarding_ && m && m->ownedWorkersCount() > 0) {
    for (WorkerInfo* w : settings_.workers)
      if (w) w->discardPointer();
    showCloseButton(true);
  }
  // 2, 3.
  const int owned = ownedHere();
  const float hire = WorkerPrices::hirePrice(price_, owned);
  const int min = settings_.initialCapacity ? settings_.initialCapacity->value : 0;
  const int incr = settings_.capacityIncrement ? settings_.capacityIncrement->value : 0;
  // 4.
  for (int i = 0; i < kSlots; ++i) {
    WorkerInfo* info = settings_.workers[static_cast<size_t>(i)];
    if (!info) continue;
    WorkerInfo::View v;
    v.details = settings_.nameManager ? &settings_.nameManager->details(number_, i) : nullptr;
    v.coins = coins;
    v.altway = altway_;
    AIStatus* record = m ? m->owned().find(number_, i) : nullptr;
    if (record) {
      v.owned = true;
      v.level = record->level;
      v.price = WorkerPrices::upgradePrice(settings_.upgradePriceFormula, price_, record->level);
      v.speed = record->speedBoostLevel(m->aiShared());
      v.capacity = record->capacity(min, incr, m->aiShared());
      v.alternative = record->deliverWay != 0;
    } else {
      v.price = hire;
    }
    info->initialize(v);
  }
  // 5.
  if (owned >= kSlots)
    if (WorkersHut* h = hut_.get()) h->hideWorkSign();
}

void WorkersPopup::unitBought(AIUnit& unit) {
  boughtUnits_.emplace_back(&unit);
}

void WorkersPopup::workerBought() {
  const WorkerManagerSO* m = settings_.workerManager;
  if (m && m->ownedWorkersCount() == 1 && firstWorkerBought_) firstWorkerBought_();
  refresh(settings_.gameStatus ? settings_.gameStatus->coins() : 0.0f);
}

void WorkersPopup::close() {
  hide();
}

void WorkersPopup::hide() {
  if (!released_) {
    released_ = true;
    if (settings_.coinCounterBehavior) settings_.coinCounterBehavior->value = HUDBehavior::Normal;
    // The workers hired meanwhile set off now.
    for (auto& u : boughtUnits_)
      if (AIUnit* a = u.get(); a && !a->sleeping()) a->startMoving();
  }
  PopupWindow::hide();
}

}  // namespace bakery
