#include "game/world/LadderTrigger.h"

#include <cmath>

#include "game/world/Ladder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"

namespace bakery {

void LadderTrigger::onCreate() {
  alignment_ = std::sin(alignmentAngle * 0.017453292f);
}

void LadderTrigger::setCollidersEnabled(bool on) {
  if (plat::BoxCollider* c = collider.get()) c->setEnabled(on);
}

void LadderTrigger::onTriggerEnter(plat::Collider& other) {
  if (Ladder* l = ladder.get()) l->unitEntered(*this, other.gameObject());
}

}  // namespace bakery
