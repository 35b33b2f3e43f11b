#pragma once

#include <vector>

#include "game/signals/GameAction.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace bakery {

class GroupButtonBase;

// Page tabs: exactly one of its buttons is selected; choosing another calls the action with the
// new index.
class UIGroup : public plat::Component {
 public:
  UIGroup(int selected, GameAction<int> go, std::vector<GroupButtonBase*> buttons);

  virtual void selected(int sel);
  int selectedIndex() const { return selected_; }

  void onCreate() override;

 private:
  GroupButtonBase* button(int i) const;

  int selected_;
  GameAction<int> go_;
  GameAction<int>::Callable goSelect_;
  std::vector<plat::Weak<GroupButtonBase>> buttons_;
};

}  // namespace bakery
