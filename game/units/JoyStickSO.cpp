#include "game/units/JoyStickSO.h"

#include "game/units/JoyStickListener.h"

namespace bakery {

void JoyStickSO::registerListener(JoyStickListener& l) {
  listeners_.add(l);
}

void JoyStickSO::unregisterListener(JoyStickListener& l) {
  listeners_.remove(l);
}

void JoyStickSO::touchOn() {
  listeners_.forEachLastFirst([](JoyStickListener& l) { l.onTouchOn(); });
}

void JoyStickSO::touchOff() {
  listeners_.forEachLastFirst([](JoyStickListener& l) { l.onTouchOff(); });
}

void JoyStickSO::touchMove(const glm::vec2& direction) {
  listeners_.forEachLastFirst([&](JoyStickListener& l) { l.onTouchMove(direction); });
}

}  // namespace bakery
