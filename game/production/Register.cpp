#include "game/production/Register.h"

#include "game/production/Display.h"
#include "game/production/DisplayVisitor.h"
#include "game/production/ICarrier.h"
#include "game/status/GameStatusSO.h"
#include "game/world/BakeryTile.h"
#include "platform/scene/GameObject.h"

namespace bakery {

void Register::onCreate() {
  iniRecycle_ = -1;
  colour_ = normalColor;
}

void Register::onStart() {
  if (gameStatus && gameStatus->hideRegisterMessage())
    if (plat::GameObject* s = signal.get()) s->setActive(false);
}

void Register::onEnable() {
  if (BakeryTile* t = tile.get()) {
    registeredTile_.reset(t);
    t->registerRecycler(*this);
  }
}

void Register::onDisable() {
  if (BakeryTile* t = registeredTile_.get()) t->unregisterRecycler(*this);
  registeredTile_.reset();
  // Whoever stood here is gone with the floor.
  if (sellers_ > 0)
    if (Display* d = display.get()) d->stopSelling();
  sellers_ = 0;
  paint(normalColor);
}

int Register::floorNumber() const {
  const BakeryTile* t = tile.get();
  return t ? t->number : 0;
}

void Register::paint(const plat::Color& c) {
  colour_ = c;
  if (panelColor) panelColor(c);
}

bool Register::isArrowActive() {
  const Display* d = display.get();
  if (sellers_ > 0 || !d || d->stock() == 0) return false;
  const bool empty = packIsEmpty && packIsEmpty->value;
  if (empty && gameStatus && gameStatus->hideRegisterMessage()) {
    gameStatus->showRegisterMessage();
    if (plat::GameObject* s = signal.get()) s->setActive(true);
  }
  return empty;
}

void Register::initialize() {
  sellers_ = 0;
  if (!initialized_) {
    initialized_ = true;
    return;
  }
  if (resetArrow) resetArrow();
  iniRecycle_ = floorNumber();
}

void Register::recycle() {
  if (iniRecycle_ != floorNumber()) {
    sellers_ = 0;
    if (resetArrow) resetArrow();
  }
  iniRecycle_ = -1;
}

void Register::onTriggerEnter(plat::Collider& other) {
  const DisplayVisitor v = DisplayVisitor::of(other);
  if (!v.unit) return;
  const bool player = v.unit->isPlayer();
  if (player && playerZoom) playerZoom(true);
  sellers_ += 1;
  if (sellers_ != 1) return;
  if (player) paint(playerColor);
  if (Display* d = display.get()) d->sell(player);
}

void Register::onTriggerExit(plat::Collider& other) {
  const DisplayVisitor v = DisplayVisitor::of(other);
  if (!v.unit) return;
  if (v.unit->isPlayer()) {
    if (playerZoom) playerZoom(false);
    paint(normalColor);
  }
  if (sellers_ > 0) sellers_ -= 1;
  if (sellers_ == 0)
    if (Display* d = display.get()) d->stopSelling();
}

}  // namespace bakery
