#include "game/core/events/ReadySignalSO.h"

#include <algorithm>

#include "game/core/events/LastFirst.h"
#include "game/core/events/ReadySignalListener.h"

namespace bakery {

void ReadySignalSO::registerListener(ReadySignalListener& l) {
  if (ready_) l.onActivate();
  listeners_.push_back(&l);
}

void ReadySignalSO::unregisterListener(ReadySignalListener& l) {
  auto it = std::find(listeners_.begin(), listeners_.end(), &l);
  if (it != listeners_.end()) listeners_.erase(it);
}

void ReadySignalSO::activate() {
  ready_ = true;
  forEachLastFirst(listeners_, [](ReadySignalListener& l) { l.onActivate(); });
}

void ReadySignalSO::deactivate() {
  ready_ = false;
  forEachLastFirst(listeners_, [](ReadySignalListener& l) { l.onDeactivate(); });
}

}  // namespace bakery
