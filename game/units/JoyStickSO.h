#pragma once

#include <glm/vec2.hpp>

#include "game/signals/ListenerList.h"
#include "game/units/GameInputSO.h"

namespace bakery {

class JoyStickListener;

// The joystick's broadcast: touch on, a direction on the ground plane, touch off. Listeners
// hear it last registered first.
class JoyStickSO : public GameInputSO {
 public:
  void registerListener(JoyStickListener& l);
  void unregisterListener(JoyStickListener& l);
  int listenerCount() const { return listeners_.count(); }

  void touchOn();
  void touchOff();
  void touchMove(const glm::vec2& direction);

 private:
  ListenerList<JoyStickListener> listeners_;
};

}  // namespace bakery
