#pragma once

#include <algorithm>
#include <vector>

#include <glm/vec3.hpp>

#include "game/core/events/LastFirst.h"
#include "platform/scene/Object.h"

namespace plat {
class Collider;
class Component;
}  // namespace plat

namespace bakery {

// What a signal calls. Listener components are the ones that register (GameEventListener.h);
// game code raises signals but never registers itself.
template <class... A>
class GameEventReceiver {
 public:
  virtual void onRaised(A... args) = 0;

 protected:
  ~GameEventReceiver() = default;
};

// A signal: a shared asset that calls every enabled listener synchronously, last registered
// first. Anyone holding the asset may raise it.
template <class... A>
class GameEvent : public plat::Object {
 public:
  using Listener = GameEventReceiver<A...>;

  void registerListener(Listener& l) { listeners_.push_back(&l); }
  void unregisterListener(Listener& l) {
    auto it = std::find(listeners_.begin(), listeners_.end(), &l);
    if (it != listeners_.end()) listeners_.erase(it);
  }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  void rise(A... args) {
    forEachLastFirst(listeners_, [&](Listener& l) { l.onRaised(args...); });
  }

 private:
  std::vector<Listener*> listeners_;
};

using GameEventSO = GameEvent<>;
using GameEventBoolSO = GameEvent<bool>;
using GameEventIntSO = GameEvent<int>;
using GameEventFloatSO = GameEvent<float>;
using GameEventVector3SO = GameEvent<glm::vec3>;
using GameEventColliderSO = GameEvent<plat::Collider&>;
using GameEventComponentSO = GameEvent<plat::Component&>;

}  // namespace bakery
