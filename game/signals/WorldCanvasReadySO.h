#pragma once

#include "game/signals/ReadySignalListener.h"
#include "game/signals/Variable.h"
#include "platform/scene/GameObject.h"

namespace plat {
class Canvas;
}

namespace bakery {

// The UI camera, shared as soon as the camera rig has made it.
using VariableCameraSO = VariableRefSO<plat::GameObject>;

// Points a world-space canvas (a name tag, a price tag, a floating message) at the UI camera
// whenever the camera's ready signal goes on, and lets go of it when it goes off. A listener
// component despite its name: its two operations are its own bound actions.
class WorldCanvasReadySO : public ReadySignalListener {
 public:
  WorldCanvasReadySO(ReadySignalSO& cameraReady, plat::Canvas& canvas, VariableCameraSO& uiCamera);

  void cameraActivated();
  void cameraDeactivated();

  void onCreate() override;

 private:
  plat::Weak<plat::Canvas> canvas_;
  VariableCameraSO* uiCamera_;
};

}  // namespace bakery
