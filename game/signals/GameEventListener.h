#pragma once

#include <string>
#include <utility>

#include "game/debug/Log.h"
#include "game/signals/GameAction.h"
#include "game/signals/GameEvent.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Weak.h"

namespace bakery {

// Listens to one signal while it is enabled and answers with its response. The response is
// resolved every time the listener becomes enabled; one that cannot be bound is reported then
// and the listener stays registered but silent.
template <class... A>
class GameEventListenerOf : public plat::Component, public GameEventReceiver<A...> {
 public:
  using Event = GameEvent<A...>;
  using Action = GameAction<A...>;

  GameEventListenerOf() = default;
  GameEventListenerOf(Event& event, Action response)
      : event_(event), response_(std::move(response)) {}
  // A scene torn down without hooks must not leave this behind in a signal that lives on.
  ~GameEventListenerOf() override {
    if (Event* e = event_.get()) e->unregisterListener(*this);
  }

  Event* gameEvent() const { return event_.get(); }
  const Action& response() const { return response_; }
  bool bound() const { return static_cast<bool>(onRaised_); }

  void setEvent(Event* event) {
    if (isActiveAndEnabled())
      if (Event* old = event_.get()) old->unregisterListener(*this);
    event_.reset(event);
    if (isActiveAndEnabled() && event) event->registerListener(*this);
  }
  void setResponse(Action response) {
    response_ = std::move(response);
    if (isActiveAndEnabled()) bind();
  }

  // Called by the signal.
  void onRaised(A... args) override {
    if (onRaised_) onRaised_(args...);
  }

  void onEnable() override {
    bind();
    if (Event* e = event_.get())
      e->registerListener(*this);
    else
      Log::reportIn(scene(), "listener on '" + gameObject().name() + "' has no signal");
  }
  void onDisable() override {
    if (Event* e = event_.get()) e->unregisterListener(*this);
  }

 private:
  void bind() {
    std::string error;
    onRaised_ = response_.resolve(error);
    if (!onRaised_)
      Log::reportIn(scene(), "listener on '" + gameObject().name() + "' cannot call " +
                                 response_.describe() + ": " + error);
  }

  plat::Weak<Event> event_;
  Action response_;
  typename Action::Callable onRaised_;
};

using GameEventListener = GameEventListenerOf<>;
using GameEventBoolListener = GameEventListenerOf<bool>;
using GameEventIntListener = GameEventListenerOf<int>;
using GameEventFloatListener = GameEventListenerOf<float>;
using GameEventVector3Listener = GameEventListenerOf<glm::vec3>;
using GameEventColliderListener = GameEventListenerOf<plat::Collider&>;
using GameEventComponentListener = GameEventListenerOf<plat::Component&>;

}  // namespace bakery
