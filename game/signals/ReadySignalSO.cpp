/*
 * Keeps an on/off state and relays its changes to the registered listeners.
 */
#include "game/signals/ReadySignalSO.h"

#include "game/signals/ReadySignalListener.h"

namespace bakery {

void ReadySignalSO::registerListener(ReadySignalListener& l) {
  listeners_.add(l);
  if (ready_) l.onActivate();
}

void ReadySignalSO::unregisterListener(ReadySignalListener& l) {
  listeners_.remove(l);
}

void ReadySignalSO::activate() {
  // Set before the calls, so a listener joining during them, which this delivery skips, is still
  // activated by registerListener().
  ready_ = true;
  listeners_.forEachLastFirst([](ReadySignalListener& l) { l.onActivate(); });
}

void ReadySignalSO::deactivate() {
  ready_ = false;
  listeners_.forEachLastFirst([](ReadySignalListener& l) { l.onDeactivate(); });
}

}  // namespace bakery
