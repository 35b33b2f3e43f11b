/*
 * Sets a canvas's camera from a shared variable when the ready signal goes on and clears it when
 * it goes off, using the base listener's actions bound to its own methods.
 */
#include "game/signals/WorldCanvasReadySO.h"

#include "platform/ui/Canvas.h"

namespace bakery {

WorldCanvasReadySO::WorldCanvasReadySO(ReadySignalSO& cameraReady, plat::Canvas& canvas,
                                       VariableCameraSO& uiCamera)
    : canvas_(canvas), uiCamera_(&uiCamera) {
  setSignal(&cameraReady);
}

void WorldCanvasReadySO::onCreate() {
  setActions(GameAction<>::bind(gameObject(), &WorldCanvasReadySO::cameraActivated,
                                "WorldCanvasReadySO", "CameraActivated"),
             GameAction<>::bind(gameObject(), &WorldCanvasReadySO::cameraDeactivated,
                                "WorldCanvasReadySO", "CameraDeactivated"));
}

void WorldCanvasReadySO::cameraActivated() {
  // The variable is read only now, so it must be filled before the signal is activated; a later
  // change waits for the next activation.
  if (plat::Canvas* c = canvas_.get()) c->setCamera(uiCamera_->value.get());
}

void WorldCanvasReadySO::cameraDeactivated() {
  if (plat::Canvas* c = canvas_.get()) c->setCamera(nullptr);
}

}  // namespace bakery
