#include "game/effects/VanishOnTime.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace bakery {

void VanishOnTime::onCreate() {
  invoke("Vanish", lifeTime, [this] { scene().destroy(gameObject()); });
}

}  // namespace bakery
