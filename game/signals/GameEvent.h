#pragma once

#include <glm/vec3.hpp>

#include "game/signals/ListenerList.h"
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

  void registerListener(Listener& l) { listeners_.add(l); }
  void unregisterListener(Listener& l) { listeners_.remove(l); }
  int listenerCount() const { return listeners_.count(); }

  void rise(A... args) {
    listeners_.forEachLastFirst([&](Listener& l) { l.onRaised(args...); });
  }

 private:
  ListenerList<Listener> listeners_;
};

using GameEventSO = GameEvent<>;
using GameEventBoolSO = GameEvent<bool>;
using GameEventIntSO = GameEvent<int>;
using GameEventFloatSO = GameEvent<float>;
using GameEventVector3SO = GameEvent<glm::vec3>;
using GameEventColliderSO = GameEvent<plat::Collider&>;
using GameEventComponentSO = GameEvent<plat::Component&>;

}  // namespace bakery
