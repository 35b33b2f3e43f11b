#pragma once

#include "game/signals/GameAction.h"
#include "platform/scene/Component.h"

namespace bakery {

// Hands the trigger volume's enter and exit notifications of its object to authored handlers
// elsewhere (a zone on a child object reporting to its floor, say). The handlers are resolved
// when it becomes enabled; an unset one is skipped.
class TriggerForwarder : public plat::Component {
 public:
  using Action = GameAction<plat::Collider&>;

  TriggerForwarder() = default;
  TriggerForwarder(Action triggerEnter, Action triggerExit);

  void onEnable() override;
  void onTriggerEnter(plat::Collider& other) override;
  void onTriggerExit(plat::Collider& other) override;

 private:
  Action::Callable bind(const Action& action);

  Action triggerEnter_;
  Action triggerExit_;
  Action::Callable enter_;
  Action::Callable exit_;
};

}  // namespace bakery
