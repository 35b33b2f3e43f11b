#include "game/services/SoundEffectSO.h"

#include "game/services/SFXManagerSO.h"

namespace bakery {

void SoundEffectSO::play() {
  if (sfxManager) sfxManager->play(*this);
}

void SoundEffectSO::cancel() {
  if (sfxManager) sfxManager->cancel(*this);
}

}  // namespace bakery
