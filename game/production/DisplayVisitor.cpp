#include "game/production/DisplayVisitor.h"

#include "game/production/Collector.h"
#include "game/production/ICarrier.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace bakery {

DisplayVisitor DisplayVisitor::of(plat::Collider& other) {
  DisplayVisitor v;
  // The stack's own trigger, or the unit's body with the stack somewhere below it.
  v.stack = other.gameObject().getComponentInParent<Collector>();
  if (!v.stack) v.stack = other.bodyObject().getComponentInChildren<Collector>();
  if (v.stack) v.unit = v.stack->unit();
  if (!v.unit) v.unit = other.gameObject().getComponentInParent<ICarrier>();
  if (!v.unit) v.unit = other.bodyObject().getComponentInParent<ICarrier>();
  return v;
}

bool DisplayVisitor::isPlayer() const {
  return unit && unit->isPlayer();
}

}  // namespace bakery
