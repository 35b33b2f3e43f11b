#include "game/production/UnitCarrier.h"

#include "game/production/Collectible.h"
#include "game/production/Collector.h"
#include "game/units/Player.h"
#include "game/units/Unit.h"

namespace bakery {

UnitCarrier::UnitCarrier(Unit& unit) : unit_(unit) {}

bool UnitCarrier::isPlayer() const {
  const Unit* u = unit_.get();
  return u && u->isPlayer();
}

bool UnitCarrier::applyEffects() const {
  const Unit* u = unit_.get();
  return !u || u->applyEffects();
}

void UnitCarrier::pause() {
  if (Unit* u = unit_.get()) u->pause();
}

void UnitCarrier::resume() {
  if (Unit* u = unit_.get()) u->resume();
}

void UnitCarrier::registerStack(Collector& stack) {
  Unit* u = unit_.get();
  if (!u) return;
  if (!u->collector) u->collector.reset(&stack);
  u->registerUpgrader(stack);
  u->registerReset(stack);
}

void UnitCarrier::unregisterStack(Collector& stack) {
  Unit* u = unit_.get();
  if (!u) return;
  u->unregisterUpgrader(stack);
  u->unregisterReset(stack);
}

void UnitCarrier::ground(float y) {
  if (Unit* u = unit_.get()) u->ground(y);
}

void UnitCarrier::itemCollected(Collectible& item) {
  if (auto* p = dynamic_cast<Player*>(unit_.get())) p->itemCollected(item);
}

void UnitCarrier::gemCollected() {
  if (auto* p = dynamic_cast<Player*>(unit_.get())) p->gemCollected();
}

}  // namespace bakery
