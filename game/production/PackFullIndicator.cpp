#include "game/production/PackFullIndicator.h"

#include "game/services/SoundEffectSO.h"
#include "game/world/World.h"

namespace bakery {

void PackFullIndicator::full() {
  if (links_.world)
    if (World* w = links_.world->value.get()) w->packFull();
  if (links_.packIsFull) links_.packIsFull->value = true;
  if (links_.packFullSound) links_.packFullSound->play();
}

void PackFullIndicator::empty() {
  if (links_.packIsFull) links_.packIsFull->value = false;
}

}  // namespace bakery
