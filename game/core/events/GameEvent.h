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

template <class... A>
class GameEventListenerOf;

// A signal: a shared asset that calls every enabled listener synchronously, last registered
// first. Listeners join and leave through their listener components only; anyone holding the
// asset may raise it.
template <class... A>
class GameEvent : public plat::Object {
 public:
  using Listener = GameEventListenerOf<A...>;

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
