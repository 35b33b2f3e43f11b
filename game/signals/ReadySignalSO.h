#pragma once

#include "game/signals/ListenerList.h"
#include "platform/scene/Object.h"

namespace bakery {

class ReadySignalListener;

// A latched on/off state. Listeners hear every Activate and Deactivate, last registered first,
// and one that joins while the state is on is told at once, already registered: a listener
// that leaves in that first call is gone for good.
class ReadySignalSO : public plat::Object {
 public:
  void registerListener(ReadySignalListener& l);
  void unregisterListener(ReadySignalListener& l);
  int listenerCount() const { return listeners_.count(); }

  // Both tell every listener on every call, also when the state does not change.
  void activate();
  void deactivate();
  bool ready() const { return ready_; }

 private:
  ListenerList<ReadySignalListener> listeners_;
  bool ready_ = false;
};

}  // namespace bakery
