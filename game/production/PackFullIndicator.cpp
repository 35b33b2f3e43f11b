#include "game/production/PackFullIndicator.h"

#include "game/services/SoundEffectSO.h"
#include "game/world/World.h"

namespace bakery {

void PackFullIndicator::full() {
  if (world)
    if (World* w = world->value.get()) w->packFull();
  if (packIsFull) packIsFull->value = true;
  if (packFullSound) packFullSound->play();
}

void PackFullIndicator::empty() {
  if (packIsFull) packIsFull->value = false;
}

}  // namespace bakery
