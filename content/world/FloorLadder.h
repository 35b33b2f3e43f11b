#pragma once

#include <glm/vec3.hpp>

#include "game/signals/Variable.h"

namespace plat {
class Camera;
class GameObject;
class Scene;
}  // namespace plat

namespace bakery {
class BakeryTile;
class Ladder;
class ReadySignalSO;
}  // namespace bakery

namespace content {

struct WorldKit;

// A floor's ladder up to its work area, facing +z with the climbing line on the camera's side:
// the bottom trigger on the floor in front of it, the top one at the work area's edge, the
// generated model, the elevator platforms and the height signs. The floor's initialisation
// drops both triggers onto the ground below `workAreaTop` + 1; with no raised ground behind
// it the ladder stays inactive.
struct FloorLadder {
  struct Wiring {
    float workAreaTop = 0.0f;
    bakery::ReadySignalSO* cameraReady = nullptr;
    const bakery::VariableRefSO<plat::Camera>* uiCamera = nullptr;
  };

  // `at` is the foot of the ladder's face in `parent`'s space (the work area's front edge).
  static bakery::Ladder& build(plat::Scene& scene, bakery::BakeryTile& floor,
                               plat::GameObject& parent, const glm::vec3& at, WorldKit& kit,
                               const Wiring& wiring);
};

}  // namespace content
