#pragma once

#include "game/signals/Variable.h"
#include "platform/scene/Component.h"

namespace bakery {

class SoundEffectSO;
class World;

// Keeps a shared flag saying whether the player's stack is full; on filling up it tells the
// world (the first time shows the display hint) and sounds. Wired to the stack's full and
// empty notifications.
class PackFullIndicator : public plat::Component {
 public:
  VariableBoolSO* packIsFull = nullptr;
  SoundEffectSO* packFullSound = nullptr;
  const VariableRefSO<World>* world = nullptr;

  void full();
  void empty();

  void onCreate() override { empty(); }
};

}  // namespace bakery
