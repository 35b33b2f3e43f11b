#pragma once

#include "game/signals/GameAction.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace bakery {

class ReadySignalSO;

// Follows a ready signal while enabled: `activate` runs when the signal goes on (at once when it
// already is on as this listener joins), `deactivate` when it goes off. An action that is not
// set is skipped quietly; one that is set but cannot be bound is reported when enabled.
class ReadySignalListener : public plat::Component {
 public:
  ReadySignalListener() = default;
  ReadySignalListener(ReadySignalSO& signal, GameAction<> activate, GameAction<> deactivate = {});
  // A scene torn down without hooks must not leave this behind in a signal that lives on.
  ~ReadySignalListener() override;

  ReadySignalSO* signal() const { return signal_.get(); }
  void setSignal(ReadySignalSO* signal);
  void setActions(GameAction<> activate, GameAction<> deactivate);

  // Called by the signal.
  void onActivate();
  void onDeactivate();

  void onEnable() override;
  void onDisable() override;

 private:
  void bind();

  plat::Weak<ReadySignalSO> signal_;
  GameAction<> activate_;
  GameAction<> deactivate_;
  GameAction<>::Callable onActivate_;
  GameAction<>::Callable onDeactivate_;
};

}  // namespace bakery
