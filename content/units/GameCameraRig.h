#pragma once

#include "game/signals/GameEvent.h"
#include "platform/render/CameraRig.h"

namespace plat {
class Scene;
}

namespace bakery {
class VariableTransformSO;
}

namespace content {

struct UnitKit;

// The game's camera rig: the world and UI cameras trailing `target` from behind and above,
// moving with the world when its origin shifts and holding its height while the player jumps.
struct GameCameraRig {
  static constexpr float kFieldOfView = 40.0f;
  // How far ahead of the baker (towards the back of the floor) the camera looks.
  static constexpr float kAimAhead = 1.35f;

  static plat::CameraRig build(plat::Scene& scene, UnitKit& kit,
                               const bakery::VariableTransformSO& target,
                               bakery::GameEventFloatSO* worldMoved);
};

}  // namespace content
