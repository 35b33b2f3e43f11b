#pragma once

#include <functional>

#include "game/signals/Variable.h"

namespace plat {
class Camera;
class GameObject;
class Scene;
}  // namespace plat

namespace bakery {
class Collector;
class GameStatusSO;
class ReadySignalSO;
class SoundEffectSO;
class World;
}  // namespace bakery

namespace content {

// What a carry stack is wired to; anything left empty is skipped.
struct CarryStackWiring {
  const bakery::VariableVector3SO* grid = nullptr;  // x a row, y the pitch, z rows a layer
  const bakery::VariableIntSO* initialCapacity = nullptr;
  const bakery::VariableIntSO* capacityIncrement = nullptr;
  bakery::GameStatusSO* gameStatus = nullptr;  // haptics on every pick-up
  bool player = true;  // the player's stack refuses with a word; workers' stacks quietly
  std::function<void()> full;
  std::function<void()> empty;
  // The shared flags of the player's stack: set, they are kept by pack indicators on it.
  bakery::VariableBoolSO* packIsEmpty = nullptr;
  bakery::VariableBoolSO* packIsFull = nullptr;
  bakery::SoundEffectSO* packFullSound = nullptr;               // when the stack fills
  const bakery::VariableRefSO<bakery::World>* world = nullptr;  // told when the stack fills
  // The count over the unit ("3/8"); with the camera it turns to.
  bool counter = false;
  bakery::ReadySignalSO* cameraReady = nullptr;
  const bakery::VariableRefSO<plat::Camera>* uiCamera = nullptr;
};

// Turns a unit's stack slot (the baker's "Stack" object, in front of its hands) into a carry
// stack: the pick-up trigger around the unit, the container and the points of the pick-up
// curve, the wicker basket, and the tower's wobble.
struct CarryStackBuilder {
  static bakery::Collector& attach(plat::Scene& scene, plat::GameObject& slot,
                                   const CarryStackWiring& wiring);
};

}  // namespace content
