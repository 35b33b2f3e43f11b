#include "game/production/JellyTower.h"

#include <algorithm>
#include <limits>

#include "game/core/events/Movers.h"
#include "game/production/Collectible.h"
#include "game/production/Collector.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace bakery {

void JellyTower::onEnable() {
  Movers::of(scene()).registerMover(*this);
}

void JellyTower::onDisable() {
  // The run's movers may already be gone when the whole scene is torn down.
  if (Movers* m = scene().service<Movers>()) m->unregisterMover(*this);
}

void JellyTower::move(float /*deltaTime*/) {
  Collector* c = collector.get();
  if (!c) return;
  const std::vector<Collectible*> items = c->list();
  float lowest = std::numeric_limits<float>::infinity();
  float highest = -lowest;
  for (Collectible* item : items) {
    const float y = item->transform().position().y;
    lowest = std::min(lowest, y);
    highest = std::max(highest, y);
  }
  // One layer (or none) has nothing to sway.
  if (!(highest > lowest)) return;
  plat::GameObject* centerObj = center.get();
  const glm::vec3 mid = centerObj ? centerObj->transform().position() : c->transform().position();
  for (Collectible* item : items) {
    const float s =
        strength.evaluate((item->transform().position().y - lowest) / (highest - lowest));
    item->jelly(s * intensity, damping, mid);
  }
}

}  // namespace bakery
