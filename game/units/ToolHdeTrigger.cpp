#include "game/units/ToolHdeTrigger.h"

#include "game/units/Player.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace bakery {

void ToolHdeTrigger::onTriggerEnter(plat::Collider& other) {
  if (Player* player = other.bodyObject().getComponent<Player>()) player->showTool(false);
}

}  // namespace bakery
