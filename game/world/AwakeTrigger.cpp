#include "game/world/AwakeTrigger.h"

#include <glm/glm.hpp>

#include "game/signals/GameEvent.h"
#include "game/signals/Variable.h"
#include "game/signals/VariableTransformSO.h"
#include "game/world/WorldTile.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace bakery {

void AwakeTrigger::onCreate() {
  forward_ = transform().forward();
}

void AwakeTrigger::onTriggerExit(plat::Collider& other) {
  const plat::Transform* player = playerTransform ? playerTransform->value() : nullptr;
  if (!player || &other.bodyObject().transform() != player) return;
  playerLeft(player->forward());
}

void AwakeTrigger::playerLeft(const glm::vec3& playerForward) {
  if (glm::dot(forward_, playerForward) <= 0.0f) return;
  if (playerTile) playerTile->value = tile;
  if (tileAwoke) tileAwoke->rise();
}

}  // namespace bakery
