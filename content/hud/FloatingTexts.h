#pragma once

#include "game/signals/Variable.h"
#include "game/signals/VariableTransformSO.h"

namespace plat {
class Scene;
}

namespace bakery {
class PopupMessagePool;
}

namespace content {

// The level's floating texts: "+N" over collected cash, "满了" over a good a full stack refuses.
// A pool of world-space labels, bold and outlined, that face the camera; published in `shared`
// for every good and cash pile to reach.
struct FloatingTexts {
  // Font size at the design screen, in pixels, for a message seen at the player's distance.
  static constexpr float kFontSize = 56.0f;
  static constexpr float kOutline = 6.0f;

  static bakery::PopupMessagePool& build(plat::Scene& scene,
                                         bakery::VariableRefSO<bakery::PopupMessagePool>& shared,
                                         const bakery::VariableTransformSO* cameraRig);
};

}  // namespace content
