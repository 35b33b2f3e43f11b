#pragma once

#include "game/signals/Variable.h"

namespace plat {
class Camera;
class GameObject;
class Scene;
}  // namespace plat

namespace bakery {
class Collector;
class CollectorUI;
class ReadySignalSO;
}  // namespace bakery

namespace content {

// The count over a carry stack ("3/8", a blinking "装满了" when full): a bold outlined label
// on a small world canvas above the unit, turned to the camera, told by the stack on every
// change.
struct StackCounter {
  struct Wiring {
    bakery::ReadySignalSO* cameraReady = nullptr;
    const bakery::VariableRefSO<plat::Camera>* uiCamera = nullptr;
  };

  // `above` is the object the counter stands over (it does not turn with it).
  static bakery::CollectorUI& attach(plat::Scene& scene, bakery::Collector& stack,
                                     plat::GameObject& above, const Wiring& wiring);
};

}  // namespace content
