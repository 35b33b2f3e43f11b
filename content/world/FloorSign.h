#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "game/signals/Variable.h"
#include "platform/ui/IconSheet.h"

namespace plat {
class Camera;
class Canvas;
class Scene;
class Transform;
}  // namespace plat

namespace bakery {
class BakeryTile;
class GameLoopInfo;
class GameStatusSO;
class ProgessSO;
class ReadySignalSO;
}  // namespace bakery

namespace content {

// The progress sign of a floor: a white board turned to the camera with the four steps in
// frames (reached ones green with their icon and name, later ones locked) and, on the next
// step's place, an orange box with that step's icon and the pans still to bake.
struct FloorSign {
  // The sign's board, in canvas units: the frames' places are measured from its left edge.
  static constexpr float kWidth = 1308.0f;
  static constexpr float kHeight = 400.0f;

  struct Wiring {
    const bakery::ProgessSO* progress = nullptr;
    bakery::GameStatusSO* gameStatus = nullptr;  // floor 0 keeps the sign hidden at first
    const plat::IconSheet* icons = nullptr;      // null: the frames draw without icons
    // The UI camera the sign faces once it is ready; unset: the sign keeps its own tilt.
    bakery::ReadySignalSO* cameraReady = nullptr;
    const bakery::VariableRefSO<plat::Camera>* uiCamera = nullptr;
  };

  // Builds the sign under `parent` at `at` and makes it the floor's progress sign (the oven
  // moves it through the floor). `worldWidth` is the board's width in world units.
  static bakery::GameLoopInfo& build(plat::Scene& scene, bakery::BakeryTile& floor,
                                     plat::Transform& parent, const glm::vec3& at, float worldWidth,
                                     const Wiring& wiring);

  // Keeps a world canvas turned to the UI camera while that camera is ready.
  static void faceUiCamera(plat::Canvas& canvas, bakery::ReadySignalSO& cameraReady,
                           const bakery::VariableRefSO<plat::Camera>& uiCamera);

  // The icon drawn for a step's sprite name; the star for a name the sheet has no icon for.
  static plat::Icon stepIcon(const std::string& sprite);
};

}  // namespace content
