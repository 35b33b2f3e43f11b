#include "game/core/events/Move.h"

#include "game/core/events/Movers.h"
#include "platform/scene/Scene.h"

namespace bakery {

void Move::onCreate() {
  movers_ = &need<Movers>();
  movers_->setCurrent(this);
}

void Move::onFixedUpdate(float dt) {
  movers_->tick(dt);
}

}  // namespace bakery
