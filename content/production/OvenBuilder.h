#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "game/signals/GameEvent.h"
#include "game/signals/Variable.h"

namespace plat {
class Camera;
class Scene;
class Transform;
}  // namespace plat

namespace bakery {
class BakeryTile;
class Oven;
class ProductListSO;
class ProgessSO;
class ReadySignalSO;
class SoundEffectSO;
struct WorldVariables;
}  // namespace bakery

namespace content {

struct ProductionKit;

// What a floor's oven is wired to; anything left empty is skipped.
struct OvenWiring {
  ProductionKit* kit = nullptr;
  const bakery::ProductListSO* products = nullptr;
  const bakery::ProgessSO* progressSteps = nullptr;
  bakery::WorldVariables* variables = nullptr;
  bakery::VariableFloatSO* workAreaHeight = nullptr;
  bakery::GameEventFloatSO* progress = nullptr;  // the floor's pan count, for the HUD
  bakery::GameEventSO* tileChanged = nullptr;
  bakery::GameEventSO* jobUpdate = nullptr;
  bakery::SoundEffectSO* ovenFinished = nullptr;
  // Unset: the oven's labels keep their own tilt toward the follow camera.
  bakery::ReadySignalSO* uiCameraReady = nullptr;
  const bakery::VariableRefSO<plat::Camera>* uiCamera = nullptr;
  std::function<void(int pans)> panCleared;  // the awards count the pans
};

// The oven of a floor: the brick oven with its mouth toward -z, knobs, light and flame, the
// three pans, the stack of used pans under the delivery spot and the tutorial's spot in front.
// `at` is where the oven stands on the floor, in `parent`'s space.
struct OvenBuilder {
  static bakery::Oven& build(plat::Scene& scene, bakery::BakeryTile& floor, plat::Transform& parent,
                             const glm::vec3& at, const OvenWiring& wiring);
};

}  // namespace content
