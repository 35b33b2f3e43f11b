#include "game/units/JumpTrigger.h"

#include <glm/vec3.hpp>

#include "game/units/IFreeze.h"
#include "game/units/Unit.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace bakery {

void JumpTrigger::onTriggerEnter(plat::Collider& other) {
  plat::GameObject& body = other.bodyObject();
  if (Unit* unit = body.getComponent<Unit>()) {
    unit->jump();
    return;
  }
  if (IFreeze* item = body.getComponent<IFreeze>()) {
    item->freeze();
    plat::Transform& t = body.transform();
    t.setPosition(t.position() + glm::vec3(0.0f, gemJump, 0.0f));
  }
}

}  // namespace bakery
