#include "game/production/JellyTower.h"

#include <algorithm>
#include <limits>

#include "game/production/Collectible.h"
#include "game/production/Collector.h"
#include "game/tick/Movers.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace bakery {

void JellyTower::onCreate() {
  movers_ = &need<Movers>();
}

void JellyTower::onEnable() {
  movers_->registerMover(*this);
}

void JellyTower::onDisable() {
  movers_->unregisterMover(*this);
}

void JellyTower::move(float /*deltaTime*/) {
  Collector* c = collector.get();
  if (!c) return;
  // Buffers kept between steps: a tall tower sways every step.
  c->list(items_);
  heights_.resize(items_.size());
  float lowest = std::numeric_limits<float>::infinity();
  float highest = -lowest;
  for (size_t i = 0; i < items_.size(); ++i) {
    const float y = items_[i]->transform().position().y;
    heights_[i] = y;
    lowest = std::min(lowest, y);
    highest = std::max(highest, y);
  }
  // One layer (or none) has nothing to sway.
  if (!(highest > lowest)) return;
  plat::GameObject* centerObj = center.get();
  const glm::vec3 mid = centerObj ? centerObj->transform().position() : c->transform().position();
  for (size_t i = 0; i < items_.size(); ++i) {
    const float s = strength.evaluate((heights_[i] - lowest) / (highest - lowest));
    items_[i]->jelly(s * intensity, damping, mid);
  }
}

}  // namespace bakery
