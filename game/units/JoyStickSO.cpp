#include "game/units/JoyStickSO.h"

#include <algorithm>

#include "game/core/events/LastFirst.h"
#include "game/units/JoyStickListener.h"

namespace bakery {

void JoyStickSO::registerListener(JoyStickListener& l) {
  listeners_.push_back(&l);
}

void JoyStickSO::unregisterListener(JoyStickListener& l) {
  auto it = std::find(listeners_.begin(), listeners_.end(), &l);
  if (it != listeners_.end()) listeners_.erase(it);
}

void JoyStickSO::touchOn() {
  forEachLastFirst(listeners_, [](JoyStickListener& l) { l.onTouchOn(); });
}

void JoyStickSO::touchOff() {
  forEachLastFirst(listeners_, [](JoyStickListener& l) { l.onTouchOff(); });
}

void JoyStickSO::touchMove(const glm::vec2& direction) {
  forEachLastFirst(listeners_, [&](JoyStickListener& l) { l.onTouchMove(direction); });
}

}  // namespace bakery
