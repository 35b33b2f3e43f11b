#pragma once

#include <glm/vec3.hpp>

#include "game/signals/Variable.h"

namespace plat {
class Camera;
class GameObject;
class Scene;
}  // namespace plat

namespace bakery {
class Oven;
class ReadySignalSO;
}  // namespace bakery

namespace content {

// The oven's world labels, turned to the camera: the product's name on a pill above the oven
// ("1. 曲奇"), and the pan count ("锅 12") that pops up with the done bell while a baked pan
// slides out.
struct OvenLabels {
  struct Wiring {
    // Unset: the labels keep their own tilt toward the follow camera.
    bakery::ReadySignalSO* cameraReady = nullptr;
    const bakery::VariableRefSO<plat::Camera>* uiCamera = nullptr;
  };

  // `nameAt` is where the name stands in `root`'s space; the pan count goes under the oven's
  // done message, which the oven shows only while delivering.
  static void attach(plat::Scene& scene, bakery::Oven& oven, plat::GameObject& root,
                     const glm::vec3& nameAt, const Wiring& wiring);
};

}  // namespace content
