#include "game/effects/Rotor.h"

#include "platform/render/Renderer.h"
#include "platform/scene/Transform.h"

namespace bakery {

void Rotor::onCreate() {
  if (need<plat::Renderer>().headless()) setEnabled(false);
}

void Rotor::onUpdate(float dt) {
  transform().rotate(speed * dt);
}

}  // namespace bakery
