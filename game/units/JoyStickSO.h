#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "game/units/GameInputSO.h"

namespace bakery {

class JoyStickListener;

// The joystick's broadcast: touch on, a direction on the ground plane, touch off. Listeners
// hear it last registered first.
class JoyStickSO : public GameInputSO {
 public:
  void registerListener(JoyStickListener& l);
  void unregisterListener(JoyStickListener& l);
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  void touchOn();
  void touchOff();
  void touchMove(const glm::vec2& direction);

 private:
  std::vector<JoyStickListener*> listeners_;
};

}  // namespace bakery
