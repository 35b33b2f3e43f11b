#pragma once

#include <vector>

#include "platform/scene/Object.h"

namespace bakery {

class ReadySignalListener;

// A latched on/off state. Listeners hear every Activate and Deactivate, last registered first,
// and one that joins while the state is on is told at once.
class ReadySignalSO : public plat::Object {
 public:
  void registerListener(ReadySignalListener& l);
  void unregisterListener(ReadySignalListener& l);
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  // Both tell every listener on every call, also when the state does not change.
  void activate();
  void deactivate();
  bool ready() const { return ready_; }

 private:
  std::vector<ReadySignalListener*> listeners_;
  bool ready_ = false;
};

}  // namespace bakery
