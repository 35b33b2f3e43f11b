#pragma once

#include "game/signals/Variable.h"
#include "platform/scene/Component.h"

namespace bakery {

// Keeps a shared flag saying whether the player's stack is empty; wired to the stack's
// pick-up and empty notifications.
class PackEmptyIndicator : public plat::Component {
 public:
  explicit PackEmptyIndicator(VariableBoolSO* packIsEmpty) : packIsEmpty_(packIsEmpty) {}

  void empty();
  void itemPicked();

  void onCreate() override { empty(); }

 private:
  VariableBoolSO* packIsEmpty_;
};

}  // namespace bakery
