#include "game/tick/Move.h"

#include "game/tick/Movers.h"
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
