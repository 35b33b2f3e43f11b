/*
 * Resolves two actions into callables on enable, then passes the collider of each enter or exit
 * notification to the matching one.
 */
#include "game/signals/TriggerForwarder.h"

#include <string>
#include <utility>

#include "game/debug/Log.h"
#include "platform/scene/GameObject.h"

namespace bakery {

TriggerForwarder::TriggerForwarder(Action triggerEnter, Action triggerExit)
    : triggerEnter_(std::move(triggerEnter)), triggerExit_(std::move(triggerExit)) {}

// Both callables are replaced on every enable, so an action that no longer resolves leaves an
// empty one and its notifications are dropped, not sent to the earlier target.
void TriggerForwarder::onEnable() {
  enter_ = bind(triggerEnter_);
  exit_ = bind(triggerExit_);
}

TriggerForwarder::Action::Callable TriggerForwarder::bind(const Action& action) {
  if (!action.isSet()) return {};
  std::string error;
  auto fn = action.resolve(error);
  if (!fn)
    Log::reportIn(scene(), "trigger forwarder on '" + gameObject().name() + "' cannot call " +
                               action.describe() + ": " + error);
  return fn;
}

void TriggerForwarder::onTriggerEnter(plat::Collider& other) {
  if (enter_) enter_(other);
}

void TriggerForwarder::onTriggerExit(plat::Collider& other) {
  if (exit_) exit_(other);
}

}  // namespace bakery
