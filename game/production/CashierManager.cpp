#include "game/production/CashierManager.h"

#include "game/production/Cashier.h"
#include "game/world/BakeryTile.h"

namespace bakery {

void CashierManager::onCreate() {
  iniRecycle_ = -1;
}

void CashierManager::onEnable() {
  if (BakeryTile* t = tile.get()) {
    registeredTile_.reset(t);
    t->registerRecycler(*this);
  }
}

void CashierManager::onDisable() {
  if (BakeryTile* t = registeredTile_.get()) t->unregisterRecycler(*this);
  registeredTile_.reset();
}

int CashierManager::floorNumber() const {
  const BakeryTile* t = tile.get();
  return t ? t->number : 0;
}

void CashierManager::enable(bool on, int num) {
  Cashier* c = cashier.get();
  if (!c) return;
  if (!on) {
    c->disable();
    return;
  }
  c->initialize(way.get(), cashierName ? cashierName(num) : std::to_string(num + 1));
}

void CashierManager::initialize() {
  if (!initialized_) {
    initialized_ = true;
    return;
  }
  if (Cashier* c = cashier.get()) c->recycle();
  iniRecycle_ = floorNumber();
}

void CashierManager::recycle() {
  if (iniRecycle_ != floorNumber())
    if (Cashier* c = cashier.get()) c->recycle();
  iniRecycle_ = -1;
}

}  // namespace bakery
