/*
 * Turns a ready signal's on and off calls into two configured actions. Enabling resolves both
 * actions into callables and then registers with the signal, which calls back through onActivate()
 * and onDeactivate(); disabling or destruction unregisters.
 */
#include "game/signals/ReadySignalListener.h"

#include <string>
#include <utility>

#include "game/debug/Log.h"
#include "game/signals/ReadySignalSO.h"
#include "platform/scene/GameObject.h"

namespace bakery {

ReadySignalListener::ReadySignalListener(ReadySignalSO& signal, GameAction<> activate,
                                         GameAction<> deactivate)
    : signal_(signal), activate_(std::move(activate)), deactivate_(std::move(deactivate)) {}

ReadySignalListener::~ReadySignalListener() {
  if (ReadySignalSO* s = signal_.get()) s->unregisterListener(*this);
}

// Setting the same signal again while enabled leaves and rejoins it, so if it is on, the activate
// action runs once more.
void ReadySignalListener::setSignal(ReadySignalSO* signal) {
  if (isActiveAndEnabled())
    if (ReadySignalSO* old = signal_.get()) old->unregisterListener(*this);
  signal_.reset(signal);
  if (isActiveAndEnabled() && signal) signal->registerListener(*this);
}

void ReadySignalListener::setActions(GameAction<> activate, GameAction<> deactivate) {
  activate_ = std::move(activate);
  deactivate_ = std::move(deactivate);
  // Only rebinds: a new activate action set while the signal is already on waits for the next
  // activation.
  if (isActiveAndEnabled()) bind();
}

void ReadySignalListener::onActivate() {
  if (onActivate_) onActivate_();
}

void ReadySignalListener::onDeactivate() {
  if (onDeactivate_) onDeactivate_();
}

void ReadySignalListener::onEnable() {
  // Must come before registering: a signal that is on calls onActivate() from inside
  // registerListener(), and an empty onActivate_ would lose that call.
  bind();
  if (ReadySignalSO* s = signal_.get())
    s->registerListener(*this);
  else
    Log::reportIn(scene(), "ready listener on '" + gameObject().name() + "' has no signal");
}

void ReadySignalListener::onDisable() {
  if (ReadySignalSO* s = signal_.get()) s->unregisterListener(*this);
}

void ReadySignalListener::bind() {
  auto resolve = [this](const GameAction<>& action) -> GameAction<>::Callable {
    if (!action.isSet()) return {};
    std::string error;
    auto fn = action.resolve(error);
    if (!fn)
      Log::reportIn(scene(), "ready listener on '" + gameObject().name() + "' cannot call " +
                                 action.describe() + ": " + error);
    return fn;
  };
  onActivate_ = resolve(activate_);
  onDeactivate_ = resolve(deactivate_);
}

}  // namespace bakery
